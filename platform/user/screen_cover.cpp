#include "platform/user/internal/screen_cover.h"

#include "platform/base/rect.h"

namespace plat {

void ShowCovered(Display& display, std::span<const ScreenLayer> layers, const RECT& area)
{
    if (IsEmpty(area))
        return;
    for (std::size_t i = 0; i < layers.size(); ++i) {
        const RECT covered = Intersection(area, layers[i].covers);
        if (IsEmpty(covered))
            continue;
        display.Show(*layers[i].surface, layers[i].origin, covered);
        // The bands around the covered part, from the layers below: above,
        // below, then left and right of it.
        const std::span<const ScreenLayer> below = layers.subspan(i + 1);
        ShowCovered(display, below, {area.left, area.top, area.right, covered.top});
        ShowCovered(display, below, {area.left, covered.bottom, area.right, area.bottom});
        ShowCovered(display, below, {area.left, covered.top, covered.left, covered.bottom});
        ShowCovered(display, below, {covered.right, covered.top, area.right, covered.bottom});
        return;
    }
    display.ShowBlack(area);
}

}  // namespace plat
