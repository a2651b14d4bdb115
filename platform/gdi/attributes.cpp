// The DC's colours and background mode.
#include "platform/gdi/dc.h"
#include "platform/gdi/gdi.h"

namespace {

plat::DeviceContext* Context(HDC hdc)
{
    return plat::LookupHandleAs<plat::DeviceContext>(hdc);
}

COLORREF Exchange(COLORREF& field, COLORREF color)
{
    const COLORREF previous = field;
    field = color;
    return previous;
}

}  // namespace

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    plat::DeviceContext* dc = Context(hdc);
    return dc ? Exchange(dc->bkColor, color) : CLR_INVALID;
}

COLORREF GetBkColor(HDC hdc)
{
    const plat::DeviceContext* dc = Context(hdc);
    return dc ? dc->bkColor : CLR_INVALID;
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    plat::DeviceContext* dc = Context(hdc);
    return dc ? Exchange(dc->textColor, color) : CLR_INVALID;
}

COLORREF GetTextColor(HDC hdc)
{
    const plat::DeviceContext* dc = Context(hdc);
    return dc ? dc->textColor : CLR_INVALID;
}

int SetBkMode(HDC hdc, int mode)
{
    plat::DeviceContext* dc = Context(hdc);
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

int GetBkMode(HDC hdc)
{
    const plat::DeviceContext* dc = Context(hdc);
    return dc ? dc->bkMode : 0;
}

int GetDeviceCaps(HDC hdc, int index)
{
    const plat::DeviceContext* dc = Context(hdc);
    if (!dc)
        return 0;
    switch (index) {
    case PLANES:
        return 1;
    // Every DC here belongs to the colour display, memory DCs included, even
    // while one holds a monochrome bitmap.
    case BITSPIXEL:
        return 32;
    case LOGPIXELSX:
    case LOGPIXELSY:
        return 96;
    case HORZRES:
        return dc->Target().Width();
    case VERTRES:
        return dc->Target().Height();
    default:
        return 0;
    }
}
