/*
 * Finds the window under a screen point by walking from the top-level windows down into their
 * children. HitInside filters children by rectangle and style, lets a matching child's subtree
 * answer first, and only then asks the window itself with WM_NCHITTEST. HTTRANSPARENT travels back
 * up as "not here", which sends the loops on to the next window in the list.
 */
#include "platform/user/internal/hit_test.h"

#include "platform/base/rect.h"
#include "platform/user/input.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"

namespace plat {

namespace {

bool InClientArea(const Window& window, POINT screen)
{
    const POINT origin = ClientOrigin(window);
    const RECT client = ClientInWindow(window);
    const RECT area{origin.x, origin.y, origin.x + client.right - client.left, origin.y + client.bottom - client.top};
    return Contains(area, screen);
}

Hit HitInside(HWND hwnd, POINT screen)
{
    const Window* window = LookupWindow(hwnd);
    if (!window)
        return {nullptr, HTTRANSPARENT};
    if (InClientArea(*window, screen)) {
        // A copy, because WM_NCHITTEST handlers may create or destroy windows while the loop runs;
        // for the same reason each handle is looked up afresh.
        const std::vector<HWND> children = window->children;
        for (HWND child : children) {
            const Window* candidate = LookupWindow(child);
            if (!candidate || !(candidate->style & WS_VISIBLE) || (candidate->style & WS_DISABLED) ||
                !Contains(ScreenRect(*candidate), screen))
                continue;
            const Hit hit = HitInside(child, screen);
            if (hit.code != HTTRANSPARENT)
                return hit;
        }
    }
    return {hwnd, Deliver(hwnd, WM_NCHITTEST, 0, MAKELPARAM(screen.x, screen.y))};
}

}  // namespace

Hit HitTest(POINT screen)
{
    const std::vector<HWND> tops = Windows().topLevels;
    for (HWND top : tops) {
        const Window* window = LookupWindow(top);
        if (!window || !IsShown(*window) || !Contains(ScreenRect(*window), screen))
            continue;
        // A disabled top-level window ends the search, so nothing beneath it is hit.
        if (window->style & WS_DISABLED)
            return {top, HTERROR};
        const Hit hit = HitInside(top, screen);
        if (hit.code != HTTRANSPARENT)
            return hit;
    }
    return {};
}

}  // namespace plat

using namespace plat;

HWND WindowFromPoint(POINT point)
{
    const Hit hit = HitTest(point);
    return hit.code == HTERROR ? nullptr : hit.hwnd;
}
