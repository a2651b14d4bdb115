/*
 * Makes device contexts for windows and keeps a list of those handed out. Windows draw into the
 * surface of their top-level window, so origin and clip are first worked out in screen
 * coordinates, with the clip cut to the client areas of the ancestors, and then shifted by the
 * top-level window's corner. Each context made here goes on the list, and ReleaseDC deletes only
 * what it finds there.
 */
#include "platform/user/internal/window_dc.h"

#include <algorithm>
#include <vector>

#include "platform/base/rect.h"
#include "platform/gdi/surface_dc.h"
#include "platform/user/display_link.h"
#include "platform/user/paint.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

std::vector<HDC>& HandedOut() { return User().handedOutDCs; }

RECT ClientInScreen(const Window& window)
{
    const POINT origin = ClientOrigin(window);
    const RECT client = ClientInWindow(window);
    return {origin.x, origin.y, origin.x + client.right - client.left, origin.y + client.bottom - client.top};
}

// What of a screen rectangle of the window its ancestors' client areas leave visible.
RECT CutToAncestors(const Window& window, RECT screen)
{
    for (const Window* parent = LookupWindow(window.parent); parent; parent = LookupWindow(parent->parent))
        screen = Intersection(screen, ClientInScreen(*parent));
    return screen;
}

// Takes both arguments in screen coordinates. With the top-level window at (100, 50), a screen
// origin of (130, 90) becomes (30, 40) in its surface.
HDC HandOut(Window& window, POINT screenOrigin, RECT screenClip)
{
    Window& top = TopLevelOf(window);
    const RECT topRect = ScreenRect(top);
    const POINT origin{screenOrigin.x - topRect.left, screenOrigin.y - topRect.top};
    const RECT clip = Offset(screenClip, -topRect.left, -topRect.top);
    // An empty clip is passed on as the zero rectangle, whatever its coordinates were.
    const HDC hdc = MakeSurfaceDC(top.surface, origin, IsEmpty(clip) ? RECT{} : clip);
    if (hdc)
        HandedOut().push_back(hdc);
    return hdc;
}

}  // namespace

// The result is in the coordinates of the top-level window's surface, covering either the client
// area or the whole window with its frame.
RECT VisibleInSurface(const Window& window, bool clientOnly)
{
    const RECT visible = CutToAncestors(window, clientOnly ? ClientInScreen(window) : ScreenRect(window));
    const RECT topRect = ScreenRect(TopLevelOf(window));
    return Offset(visible, -topRect.left, -topRect.top);
}

HDC MakeClientDC(Window& window, const RECT* clip)
{
    const POINT origin = ClientOrigin(window);
    RECT screenClip = CutToAncestors(window, ClientInScreen(window));
    // The caller's clip is in client coordinates, so it is moved to the screen before the two are
    // intersected. It can only narrow the visible area.
    if (clip)
        screenClip = Intersection(screenClip, Offset(*clip, origin.x, origin.y));
    return HandOut(window, origin, screenClip);
}

HDC MakeFrameDC(Window& window)
{
    const RECT rect = ScreenRect(window);
    return HandOut(window, {rect.left, rect.top}, CutToAncestors(window, rect));
}

}  // namespace plat

using namespace plat;

HDC GetDC(HWND hwnd)
{
    if (!hwnd) {
        // Measuring text and making compatible bitmaps need no screen's pixels.
        std::shared_ptr<Surface>& surface = User().screenDcSurface;
        // Made on first use and shared by later calls for the screen.
        if (!surface)
            surface = std::make_shared<Surface>(1, 1, PixelFormat::Xrgb32);
        const HDC hdc = MakeSurfaceDC(surface, {0, 0}, RECT{});
        if (hdc)
            HandedOut().push_back(hdc);
        return hdc;
    }
    Window* window = LookupWindow(hwnd);
    return window ? MakeClientDC(*window, nullptr) : nullptr;
}

HDC GetWindowDC(HWND hwnd)
{
    if (!hwnd)
        return GetDC(nullptr);
    Window* window = LookupWindow(hwnd);
    return window ? MakeFrameDC(*window) : nullptr;
}

// The window handle plays no part. A context that isn't on the list, such as one already released,
// returns 0 and is not deleted again.
int ReleaseDC(HWND, HDC hdc)
{
    const auto found = std::find(HandedOut().begin(), HandedOut().end(), hdc);
    if (found == HandedOut().end())
        return 0;
    HandedOut().erase(found);
    DeleteDC(hdc);
    return 1;
}
