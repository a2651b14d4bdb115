#include "platform/controls/control_class.h"

namespace plat {

void RegisterControlClass(LPCSTR name, WNDPROC proc)
{
    WNDCLASS wc{};
    wc.style = CS_DBLCLKS;
    wc.lpfnWndProc = proc;
    wc.lpszClassName = name;
    // A second registration fails and leaves the first one in place.
    RegisterClass(&wc);
}

}  // namespace plat
