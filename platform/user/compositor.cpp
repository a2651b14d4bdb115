// Showing the top-level windows' surfaces on the display: each changed area
// of the screen from the window that shows there, straight into the
// display's picture, and only what changed presented.
#include <algorithm>
#include <vector>

#include "platform/base/rect.h"
#include "platform/user/display_link.h"
#include "platform/user/internal/screen_cover.h"
#include "platform/user/internal/window_internal.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/user_state.h"

namespace plat {

namespace {

// Beyond this many separate rectangles one bounding rectangle is cheaper.
constexpr std::size_t kMaxDirtyRects = 16;

// Kept in screen coordinates in the user state, so marks made between two frames wait there for
// ComposeScreen.
std::vector<RECT>& Dirty() { return User().dirty; }

void CollectDamage()
{
    for (HWND top : Windows().topLevels) {
        const Window* window = LookupWindow(top);
        if (!window || !window->surface)
            continue;
        // Taken before the visibility test, so a hidden window's damage is dropped. For a shown
        // window at (100, 50), damage (0, 0, 10, 10) marks (100, 50, 110, 60).
        const RECT damage = window->surface->TakeDamage();
        if (IsShown(*window))
            MarkScreenDirty(Offset(damage, window->rect.left, window->rect.top));
    }
}

// The shown top-level windows, the topmost first.
std::span<const ScreenLayer> ShownLayers()
{
    // The span returned views this reused vector, so it holds only until the next call refills it.
    std::vector<ScreenLayer>& layers = User().layers;
    layers.clear();
    for (HWND top : Windows().topLevels) {
        const Window* window = LookupWindow(top);
        if (!window || !window->surface || !IsShown(*window))
            continue;
        const POINT origin{window->rect.left, window->rect.top};
        // Limited to both the window and its surface, so neither one being larger shows pixels the
        // other lacks.
        layers.push_back({window->surface.get(), origin,
                          Intersection(window->rect, Offset(window->surface->Bounds(), origin.x, origin.y))});
    }
    return layers;
}

}  // namespace

void MarkScreenDirty(const RECT& screenRect)
{
    if (IsEmpty(screenRect))
        return;
    std::vector<RECT>& dirty = Dirty();
    // No rectangle in the list lies wholly inside another one, though two may still partly
    // overlap.
    if (std::any_of(dirty.begin(), dirty.end(), [&](const RECT& rect) { return Covers(rect, screenRect); }))
        return;
    std::erase_if(dirty, [&](const RECT& rect) { return Covers(screenRect, rect); });
    dirty.push_back(screenRect);
    // The seventeenth rectangle folds the whole list into one.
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
    Display& display = CurrentDisplay();
    const SIZE size = display.ScreenSize();
    const RECT screen{0, 0, size.cx, size.cy};
    std::vector<RECT>& dirty = Dirty();
    // When BeginFrame answers true the whole screen is redrawn, which replaces whatever was
    // collected.
    if (display.BeginFrame())
        dirty.assign(1, screen);
    // Windows may reach past the screen's edge; what lies outside is cut here, and rectangles left
    // empty are removed before drawing.
    for (RECT& rect : dirty)
        rect = Intersection(rect, screen);
    std::erase_if(dirty, [](const RECT& rect) { return IsEmpty(rect); });
    if (dirty.empty())
        return;
    const std::span<const ScreenLayer> layers = ShownLayers();
    for (const RECT& rect : dirty)
        ShowCovered(display, layers, rect);
    display.Present(dirty);
    // Cleared only after Present has read the list.
    dirty.clear();
}

}  // namespace plat
