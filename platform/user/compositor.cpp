// Composing the top-level windows' surfaces into the display's screen, in
// z-order, and presenting only what changed.
#include <algorithm>
#include <vector>

#include "platform/base/rect.h"
#include "platform/user/display_link.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

// Beyond this many separate rectangles one bounding rectangle is cheaper.
constexpr std::size_t kMaxDirtyRects = 16;

std::vector<RECT>& Dirty() { return User().dirty; }

void CollectDamage()
{
    for (HWND top : Windows().topLevels) {
        const Window* window = LookupWindow(top);
        if (!window || !window->surface)
            continue;
        const RECT damage = window->surface->TakeDamage();
        if (IsShown(*window))
            MarkScreenDirty(Offset(damage, window->rect.left, window->rect.top));
    }
}

void CopyPixels(Surface& screen, const Surface& source, const RECT& screenArea, POINT sourceOrigin)
{
    const RECT area = Intersection(screenArea, Offset(source.Bounds(), sourceOrigin.x, sourceOrigin.y));
    if (IsEmpty(area))
        return;
    for (LONG y = area.top; y < area.bottom; ++y) {
        const std::uint32_t* from = source.Row(y - sourceOrigin.y) + (area.left - sourceOrigin.x);
        std::copy(from, from + (area.right - area.left), screen.Row(y) + area.left);
    }
}

void Compose(Surface& screen, const RECT& area)
{
    for (LONG y = area.top; y < area.bottom; ++y)
        std::fill(screen.Row(y) + area.left, screen.Row(y) + area.right, 0u);
    const std::vector<HWND>& tops = Windows().topLevels;
    for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
        const Window* window = LookupWindow(*it);
        if (window && window->surface && IsShown(*window))
            CopyPixels(screen, *window->surface, Intersection(area, window->rect), {window->rect.left, window->rect.top});
    }
}

}  // namespace

void MarkScreenDirty(const RECT& screenRect)
{
    if (IsEmpty(screenRect))
        return;
    std::vector<RECT>& dirty = Dirty();
    for (RECT& rect : dirty)
        if (Covers(rect, screenRect))
            return;
    dirty.push_back(screenRect);
    if (dirty.size() > kMaxDirtyRects) {
        RECT all{};
        for (const RECT& rect : dirty)
            all = Union(all, rect);
        dirty.assign(1, all);
    }
}

void ComposeScreen()
{
    UpdateDesktopFace();
    CollectDamage();
    std::vector<RECT>& dirty = Dirty();
    if (dirty.empty())
        return;
    Display& display = CurrentDisplay();
    const std::shared_ptr<Surface> screen = display.Screen();
    std::vector<RECT> shown;
    for (const RECT& rect : dirty) {
        const RECT area = Intersection(rect, screen->Bounds());
        if (!IsEmpty(area)) {
            Compose(*screen, area);
            shown.push_back(area);
        }
    }
    dirty.clear();
    if (!shown.empty())
        display.Present(shown);
}

}  // namespace plat
