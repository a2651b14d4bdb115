#include "platform/gdi/text.h"

#include "platform/gdi/font.h"
#include "platform/gdi/text_device.h"

#include <algorithm>
#include <cstring>
#include <string_view>

namespace {

using plat::FontOrDefault;
using plat::TextDevice;

std::string_view View(LPCSTR text, int length)
{
    if (!text) {
        return {};
    }
    return length < 0 ? std::string_view(text) : std::string_view(text, std::size_t(length));
}

RECT Offset(RECT rect, POINT by)
{
    return {rect.left + by.x, rect.top + by.y, rect.right + by.x, rect.bottom + by.y};
}

RECT Intersect(const RECT& a, const RECT& b)
{
    return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
            std::min(a.bottom, b.bottom)};
}

plat::TextStyle StyleOf(const TextDevice& device, const LOGFONT& logFont)
{
    return {device.textColor, logFont.lfUnderline != 0, logFont.lfStrikeOut != 0};
}

}  // namespace

BOOL GetTextMetrics(HDC hdc, TEXTMETRIC* metrics)
{
    const auto device = plat::GetTextDevice(hdc);
    if (!device || !metrics) {
        return FALSE;
    }
    const plat::FontObject& font = FontOrDefault(device->font);
    const LOGFONT& logFont = font.LogFont();
    const plat::FaceMetrics& face = font.Face().Metrics();
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = face.Height();
    metrics->tmAscent = face.ascent;
    metrics->tmDescent = face.descent;
    metrics->tmInternalLeading = face.internalLeading;
    metrics->tmExternalLeading = face.externalLeading;
    metrics->tmAveCharWidth = face.aveCharWidth;
    metrics->tmMaxCharWidth = face.maxCharWidth;
    metrics->tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    metrics->tmDigitizedAspectX = 96;
    metrics->tmDigitizedAspectY = 96;
    metrics->tmFirstChar = 0x20;
    metrics->tmLastChar = 0xFF;
    metrics->tmDefaultChar = 0x1F;
    metrics->tmBreakChar = 0x20;
    metrics->tmItalic = logFont.lfItalic;
    metrics->tmUnderlined = logFont.lfUnderline;
    metrics->tmStruckOut = logFont.lfStrikeOut;
    metrics->tmPitchAndFamily = logFont.lfPitchAndFamily;
    metrics->tmCharSet = ANSI_CHARSET;
    return TRUE;
}

BOOL GetTextExtentPoint32(HDC hdc, LPCSTR text, int length, SIZE* size)
{
    const auto device = plat::GetTextDevice(hdc);
    if (!device || !size || length < 0 || (length > 0 && !text)) {
        return FALSE;
    }
    plat::FontFace& face = FontOrDefault(device->font).Face();
    size->cx = face.TextWidth(View(text, length));
    size->cy = face.Metrics().Height();
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length)
{
    return length >= 0 && ExtTextOut(hdc, x, y, 0, nullptr, text, UINT(length), nullptr);
}

BOOL ExtTextOut(HDC hdc, int x, int y, UINT options, const RECT* rect, LPCSTR text, UINT length,
                const int* dx)
{
    auto device = plat::GetTextDevice(hdc);
    if (!device || (length > 0 && !text)) {
        return FALSE;
    }
    const plat::FontObject& font = FontOrDefault(device->font);
    plat::FontFace& face = font.Face();
    plat::TextLine line = plat::MakeLine(plat::DecodeText(View(text, int(length)), false));
    if (dx) {
        line.advances.assign(dx, dx + length);
    }
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        line.width += i < line.advances.size() ? line.advances[i] : face.GetGlyph(line.chars[i].character).advance;
    }

    plat::PixelTarget& target = device->target;
    if (rect && (options & ETO_CLIPPED)) {
        target.clip = Intersect(target.clip, Offset(*rect, device->origin));
    }
    if (rect && (options & ETO_OPAQUE)) {
        plat::FillTextBackground(target, Offset(*rect, device->origin), device->bkColor);
    }
    const int px = x + device->origin.x;
    const int py = y + device->origin.y;
    if (device->bkMode == OPAQUE) {
        plat::FillTextBackground(target, RECT{px, py, px + line.width, py + face.Metrics().Height()},
                                 device->bkColor);
    }
    plat::DrawTextLine(target, face, line, px, py, StyleOf(*device, font.LogFont()));
    return TRUE;
}

int DrawText(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format)
{
    auto device = plat::GetTextDevice(hdc);
    if (!device || !rect || (length != 0 && !text)) {
        return 0;
    }
    const plat::FontObject& font = FontOrDefault(device->font);
    plat::FontFace& face = font.Face();
    const plat::TextBlock block = plat::LayOutText(face, View(text, length), format, *rect);

    if (format & DT_CALCRECT) {
        rect->right = rect->left + block.width;
        rect->bottom = rect->top + block.Height();
        return block.Height();
    }

    plat::PixelTarget& target = device->target;
    if (!(format & DT_NOCLIP)) {
        target.clip = Intersect(target.clip, Offset(*rect, device->origin));
    }
    const plat::TextStyle style = StyleOf(*device, font.LogFont());
    for (const plat::TextLine& line : block.lines) {
        const int x = line.x + device->origin.x;
        const int y = line.y + device->origin.y;
        if (device->bkMode == OPAQUE) {
            plat::FillTextBackground(target, RECT{x, y, x + line.width, y + block.lineHeight}, device->bkColor);
        }
        plat::DrawTextLine(target, face, line, x, y, style);
    }
    const bool fromTop = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    return fromTop ? block.top + block.Height() - rect->top : block.Height();
}
