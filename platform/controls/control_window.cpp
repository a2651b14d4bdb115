/*
 * Registers a window class from a control's name, procedure and style, with one of the system's
 * cursors.
 */
#include "platform/controls/internal/control_window.h"

namespace plat {

void RegisterControlClass(LPCSTR name, WNDPROC proc, UINT style, LPCSTR cursor)
{
    WNDCLASS wc{};
    wc.style = style;
    wc.lpfnWndProc = proc;
    wc.hCursor = LoadCursor(nullptr, cursor);
    wc.lpszClassName = name;
    RegisterClass(&wc);
}

}  // namespace plat
