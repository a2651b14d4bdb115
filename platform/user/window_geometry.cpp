// Window positions, sizes, z-order and coordinate conversion.
#include <algorithm>
#include <cstring>

#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"

namespace plat {

namespace {

// The order of this list is the z-order, front entry topmost. It is returned by reference because
// callers rearrange it in place.
std::vector<HWND>& Siblings(const Window& window)
{
    if (Window* parent = LookupWindow(window.parent))
        return parent->children;
    return Windows().topLevels;
}

// The position counts in the list without the window. Clamping lets callers pass the old size for
// "last": in a list of three, position 3 becomes 2 once the window is out, which is the end. A
// window not yet in the list is simply inserted.
void MoveInList(std::vector<HWND>& list, HWND hwnd, std::size_t position)
{
    list.erase(std::remove(list.begin(), list.end(), hwnd), list.end());
    list.insert(list.begin() + std::ptrdiff_t(std::min(position, list.size())), hwnd);
}

// Gives the list's size when the window is not in it, which Reorder uses as its test for a
// sibling.
std::size_t IndexOf(const std::vector<HWND>& list, HWND hwnd)
{
    return std::size_t(std::find(list.begin(), list.end(), hwnd) - list.begin());
}

void Reorder(Window& window, HWND insertAfter)
{
    std::vector<HWND>& siblings = Siblings(window);
    // A top-level window takes its owned windows along, which a plain move in the list would not
    // do.
    if (insertAfter == HWND_TOP && !window.parent) {
        BringToTop(window.hwnd);
        return;
    }
    if (insertAfter == HWND_TOP)
        MoveInList(siblings, window.hwnd, 0);
    else if (insertAfter == HWND_BOTTOM)
        MoveInList(siblings, window.hwnd, siblings.size());
    else if (insertAfter != window.hwnd && IndexOf(siblings, insertAfter) < siblings.size()) {
        // The window comes out first so that the index is taken from the list as it will be.
        // Moving A after B in A, B, C finds B at 0 and puts A at 1, giving B, A, C. With A still
        // in, B would be at 1 and A would land last. An unknown sibling or the window itself
        // changes nothing.
        siblings.erase(std::remove(siblings.begin(), siblings.end(), window.hwnd), siblings.end());
        MoveInList(siblings, window.hwnd, IndexOf(siblings, insertAfter) + 1);
    }
}

// Callers may pass a RECT's corners as its two points, as the interface
// allows. The points are read and written as bytes: an access through POINT
// to a RECT's fields is one the optimiser may assume apart from the RECT's
// own, once a whole-program build has inlined the call, and then the caller
// reads its rectangle as it was.
void ShiftPoints(LPPOINT points, UINT count, LONG dx, LONG dy)
{
    auto* bytes = reinterpret_cast<unsigned char*>(points);
    for (UINT i = 0; i < count; ++i, bytes += sizeof(POINT)) {
        POINT point;
        std::memcpy(&point, bytes, sizeof point);
        point.x += dx;
        point.y += dy;
        std::memcpy(bytes, &point, sizeof point);
    }
}

// A sign of 1 goes from client to screen, -1 goes back. The point is left alone on failure.
BOOL ShiftByClientOrigin(HWND hwnd, LPPOINT point, int sign)
{
    const Window* window = LookupWindow(hwnd);
    if (!window || !point)
        return FALSE;
    const POINT origin = ClientOrigin(*window);
    ShiftPoints(point, 1, sign * origin.x, sign * origin.y);
    return TRUE;
}

}  // namespace

void BringToTop(HWND hwnd)
{
    auto& tops = Windows().topLevels;
    MoveInList(tops, hwnd, 0);
    // Owned windows stay above their owner, keeping their order among themselves.
    std::vector<HWND> owned;
    // Collected into a separate list because the recursive calls below rearrange the one being
    // walked.
    for (HWND other : tops)
        if (const Window* window = LookupWindow(other); window && window->owner == hwnd)
            owned.push_back(other);
    // Back to front, since each call puts its window first. For P above Q, Q goes up and then P,
    // leaving P, Q and the owner. The recursion ends only if owner chains have no loop, which
    // SetWindowLongPtr sees to by refusing one.
    for (auto it = owned.rbegin(); it != owned.rend(); ++it)
        BringToTop(*it);
    if (const Window* window = LookupWindow(hwnd); window && IsShown(*window))
        MarkScreenDirty(ScreenRect(*window));
}

}  // namespace plat

using namespace plat;

BOOL SetWindowPos(HWND hwnd, HWND insertAfter, int x, int y, int cx, int cy, UINT flags)
{
    Window* window = LookupWindow(hwnd);
    if (!window)
        return FALSE;
    const RECT before = window->rect;
    // Taken before the rectangle changes, as the area left behind must be redrawn as well.
    const RECT screenBefore = ScreenRect(*window);
    const bool shown = IsShown(*window);
    RECT after = before;
    if (!(flags & SWP_NOMOVE)) {
        // The far edges move before the near ones are overwritten, which keeps the size. With left
        // 10, right 60 and x 30, right becomes 80 and then left 30, still 50 wide.
        after.right += x - after.left;
        after.bottom += y - after.top;
        after.left = x;
        after.top = y;
    }
    if (!(flags & SWP_NOSIZE)) {
        // Measured from the corner as already moved. A negative size counts as zero.
        after.right = after.left + std::max(cx, 0);
        after.bottom = after.top + std::max(cy, 0);
    }
    const bool moved = after.left != before.left || after.top != before.top;
    const bool sized = (after.right - after.left) != (before.right - before.left) ||
                       (after.bottom - after.top) != (before.bottom - before.top);
    window->rect = after;
    // The new surface doesn't take over the old pixels, so a change of size has to invalidate the
    // whole window below.
    if (sized && window->surface)
        window->surface = NewSurface(after.right - after.left, after.bottom - after.top);
    if (!(flags & SWP_NOZORDER))
        Reorder(*window, insertAfter);

    // A window that was hidden at the start gets its new place without any repainting here.
    if (shown && (moved || sized || !(flags & SWP_NOZORDER) || (flags & SWP_FRAMECHANGED))) {
        MarkScreenDirty(screenBefore);
        MarkScreenDirty(ScreenRect(*window));
        if (Window* parent = LookupWindow(window->parent); parent && (moved || sized)) {
            // The old rectangle, in the parent's client coordinates, is the part the parent must
            // fill again. The new place is covered by invalidating the child itself.
            RECT area = before;
            InvalidateWindow(*parent, &area, true);
        }
        // A top-level window keeps its pixels when it only moves; a child is drawn in its parent's surface.
        if (sized || window->parent || (flags & SWP_FRAMECHANGED))
            InvalidateAll(*window);
    }
    if (moved || sized) {
        // Worked out before either message, so both report this call's geometry even if the first
        // handler moves or destroys the window. The window pointer is not used after them.
        const RECT client = ClientInWindow(*window);
        // Reports the corner of the client area, not of the frame.
        if (moved)
            Deliver(hwnd, WM_MOVE, 0, MAKELPARAM(after.left + client.left, after.top + client.top));
        if (sized)
            Deliver(hwnd, WM_SIZE, 0, MAKELPARAM(client.right - client.left, client.bottom - client.top));
    }
    // Comes last, so the window appears at its final place and size. SW_SHOWNA leaves the active
    // window unchanged.
    if (flags & SWP_SHOWWINDOW)
        ShowWindow(hwnd, SW_SHOWNA);
    else if (flags & SWP_HIDEWINDOW)
        ShowWindow(hwnd, SW_HIDE);
    return TRUE;
}

BOOL GetWindowRect(HWND hwnd, LPRECT rect)
{
    const Window* window = LookupWindow(hwnd);
    if (!window || !rect)
        return FALSE;
    *rect = ScreenRect(*window);
    return TRUE;
}

BOOL GetClientRect(HWND hwnd, LPRECT rect)
{
    const Window* window = LookupWindow(hwnd);
    if (!window || !rect)
        return FALSE;
    // Only the size is reported: the result's left and top are zero, unlike the window-relative
    // rectangle used here.
    const RECT client = ClientInWindow(*window);
    *rect = {0, 0, client.right - client.left, client.bottom - client.top};
    return TRUE;
}

BOOL ClientToScreen(HWND hwnd, LPPOINT point) { return ShiftByClientOrigin(hwnd, point, 1); }

BOOL ScreenToClient(HWND hwnd, LPPOINT point) { return ShiftByClientOrigin(hwnd, point, -1); }

// A null handle stands for the screen, whose origin stays at zero. A handle that names no window
// returns 0 and leaves the points alone, but 0 is also the result when the two origins coincide.
int MapWindowPoints(HWND from, HWND to, LPPOINT points, UINT count)
{
    POINT fromOrigin{};
    POINT toOrigin{};
    if (from) {
        const Window* window = LookupWindow(from);
        if (!window)
            return 0;
        fromOrigin = ClientOrigin(*window);
    }
    if (to) {
        const Window* window = LookupWindow(to);
        if (!window)
            return 0;
        toOrigin = ClientOrigin(*window);
    }
    // One shift serves all points. From a client origin of (100, 50) to one of (30, 20) it is (70,
    // 30).
    const LONG dx = fromOrigin.x - toOrigin.x;
    const LONG dy = fromOrigin.y - toOrigin.y;
    if (points)
        ShiftPoints(points, count, dx, dy);
    // Packs x in the low word and y in the high one, 16 bits each. A shift of -5 is stored as
    // 0xFFFB, so the caller must read the words as signed.
    return MAKELONG(WORD(short(dx)), WORD(short(dy)));
}

BOOL AdjustWindowRectEx(LPRECT rect, DWORD style, BOOL, DWORD exStyle)
{
    if (!rect)
        return FALSE;
    // Grows a client rectangle by the same insets that ClientInWindow takes off. The width of a
    // vertical scroll bar is not added, and the menu argument is ignored.
    const RECT insets = FrameInsets(style, exStyle);
    rect->left -= insets.left;
    rect->top -= insets.top;
    rect->right += insets.right;
    rect->bottom += insets.bottom;
    return TRUE;
}
