// The DC's colours and background mode.
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/screen_dpi.h"

namespace {

using plat::DeviceContext;

DeviceContext* Context(HDC hdc)
{
    return plat::LookupHandleAs<DeviceContext>(hdc);
}

// Hands back the old colour so that a caller can restore it later by setting it again. The member
// pointer lets one body serve both the text and the background colour. CLR_INVALID reports a
// handle that is no DC.
COLORREF ExchangeColor(HDC hdc, COLORREF DeviceContext::*field, COLORREF color)
{
    DeviceContext* dc = Context(hdc);
    if (!dc)
        return CLR_INVALID;
    const COLORREF previous = dc->*field;
    dc->*field = color;
    return previous;
}

COLORREF ReadColor(HDC hdc, COLORREF DeviceContext::*field)
{
    const DeviceContext* dc = Context(hdc);
    return dc ? dc->*field : CLR_INVALID;
}

}  // namespace

COLORREF SetBkColor(HDC hdc, COLORREF color)
{
    return ExchangeColor(hdc, &DeviceContext::bkColor, color);
}

COLORREF GetBkColor(HDC hdc)
{
    return ReadColor(hdc, &DeviceContext::bkColor);
}

COLORREF SetTextColor(HDC hdc, COLORREF color)
{
    return ExchangeColor(hdc, &DeviceContext::textColor, color);
}

COLORREF GetTextColor(HDC hdc)
{
    return ReadColor(hdc, &DeviceContext::textColor);
}

int SetBkMode(HDC hdc, int mode)
{
    DeviceContext* dc = Context(hdc);
    // A mode other than these two leaves the DC as it was. Neither mode has the value 0, so 0 is
    // free to mean failure.
    if (!dc || (mode != TRANSPARENT && mode != OPAQUE))
        return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

int GetBkMode(HDC hdc)
{
    const DeviceContext* dc = Context(hdc);
    return dc ? dc->bkMode : 0;
}

int GetDeviceCaps(HDC hdc, int index)
{
    const DeviceContext* dc = Context(hdc);
    if (!dc)
        return 0;
    switch (index) {
    case PLANES:
        return 1;
    // Every DC here belongs to the colour display, memory DCs included, even
    // while one holds a monochrome bitmap.
    case BITSPIXEL:
        return 32;
    // One constant answers for both axes, so horizontal and vertical measures scale alike.
    case LOGPIXELSX:
    case LOGPIXELSY:
        return plat::kScreenDpi;
    // The size is that of the surface the DC targets, so it can differ from one DC to another.
    case HORZRES:
        return dc->Target().Width();
    case VERTRES:
        return dc->Target().Height();
    default:
        return 0;
    }
}
