#include <memory>

#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/brush.h"
#include "platform/gdi/internal/pen.h"

HBRUSH CreateSolidBrush(COLORREF color)
{
    // The top byte of a colour value selects palette modes this platform does not have.
    return static_cast<HBRUSH>(plat::RegisterHandle(std::make_unique<plat::Brush>(color & 0x00FFFFFF)));
}

HPEN CreatePen(int style, int width, COLORREF color)
{
    if ((style != PS_SOLID && style != PS_NULL) || width < 0)
        return nullptr;
    return static_cast<HPEN>(
        plat::RegisterHandle(std::make_unique<plat::Pen>(style == PS_SOLID, color & 0x00FFFFFF)));
}
