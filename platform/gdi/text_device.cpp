/*
 * Gathers what text drawing needs from a DC into a TextDevice returned by value, or nothing if the
 * handle is no DC. Drawing alone records no damage, so callers report the changed area through
 * Damage afterwards.
 */
#include "platform/gdi/internal/text_device.h"

#include "platform/gdi/internal/dc.h"

namespace plat {

void TextDevice::Damage(const RECT& area) const
{
    surface->AddDamage(area);
}

std::optional<TextDevice> GetTextDevice(HDC hdc)
{
    DeviceContext* dc = LookupHandleAs<DeviceContext>(hdc);
    if (!dc) {
        return std::nullopt;
    }
    Surface& surface = dc->Target();
    TextDevice device;
    // The width is given again as the stride: rows follow each other without padding.
    device.target = {surface.RowsAsPixels(dc->Clip().top, dc->Clip().bottom), surface.Width(), surface.Height(), surface.Width(), dc->Clip(),
                     surface.Format() == PixelFormat::Monochrome};
    device.surface = &surface;
    device.origin = dc->Origin();
    device.textColor = dc->textColor;
    device.bkColor = dc->bkColor;
    device.bkMode = dc->bkMode;
    device.font = static_cast<HFONT>(dc->Selected(HandleKind::Font));
    return device;
}

}  // namespace plat
