#include "platform/controls/internal/control_window.h"

namespace plat {

void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style)
{
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace plat
