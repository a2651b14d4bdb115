/*
 * Answers the text calls made on a DC: they look it up through GetTextDevice, check their
 * arguments and use the selected font or the default one. Measuring stops at the font's metrics or
 * the finished layout and changes no pixels. Drawing may narrow the clip in the call's own copy of
 * the device, adds the DC's origin to reach target pixels, and puts down each line through
 * DrawLine. The rectangles of changed pixels are joined on the way and handed to Damage once,
 * after the last line.
 */
#include "platform/gdi/text.h"

#include <algorithm>
#include <cstdint>
#include <memory>
#include <string_view>

#include "platform/base/rect.h"
#include "platform/gdi/internal/font.h"
#include "platform/gdi/internal/text_device.h"
#include "platform/gdi/screen_dpi.h"

namespace {

using plat::FontOrDefault;
using plat::TextDevice;

// A null text gives an empty view whatever the length, because a string_view over null must not
// claim any characters.
std::string_view View(LPCSTR text, std::size_t length)
{
    return text ? std::string_view(text, length) : std::string_view();
}

// Sums of coordinates are worked out in 64 bits and clamped, so that extreme
// arguments cannot overflow; text out there lies off every surface anyway.
LONG Clamped(std::int64_t value)
{
    // 2^30 leaves as much room again below the int limit, so a line's width or height under 2^30
    // can still be added to a clamped coordinate.
    constexpr std::int64_t kLimit = 1 << 30;
    return LONG(std::clamp(value, -kLimit, kLimit));
}

// The DC's coordinates in pixels of its target.
LONG Shift(LONG value, LONG by)
{
    return Clamped(std::int64_t(value) + by);
}

RECT Offset(const RECT& rect, POINT by)
{
    return {Shift(rect.left, by.x), Shift(rect.top, by.y), Shift(rect.right, by.x), Shift(rect.bottom, by.y)};
}

plat::TextStyle StyleOf(const TextDevice& device, const LOGFONT& logFont)
{
    return {device.textColor, logFont.lfUnderline != 0, logFont.lfStrikeOut != 0};
}

// Draws one line at (x, y) in target pixels, on its cell's background in
// the OPAQUE mode; returns the pixels it changed.
RECT DrawLine(const TextDevice& device, const plat::FontObject& font, const plat::TextLine& line, int x, int y)
{
    const std::shared_ptr<plat::FontFace> face = font.Face();
    RECT touched{};
    // The fill has to come before the glyphs, which blend their edges with the pixels already
    // there.
    if (device.bkMode == OPAQUE) {
        touched = plat::FillTextBackground(
            device.target, RECT{x, y, x + line.width, y + face->Metrics().Height()}, device.bkColor);
    }
    const RECT ink = plat::DrawTextLine(device.target, *face, line, x, y, StyleOf(device, font.LogFont()));
    return plat::Union(touched, ink);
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
    // The metrics are read by reference out of the face, so this pointer must live as long as that
    // reference.
    const std::shared_ptr<plat::FontFace> held = font.Face();
    const plat::FaceMetrics& face = held->Metrics();
    *metrics = TEXTMETRIC{};
    metrics->tmHeight = face.Height();
    metrics->tmAscent = face.ascent;
    metrics->tmDescent = face.descent;
    metrics->tmInternalLeading = face.internalLeading;
    metrics->tmExternalLeading = face.externalLeading;
    metrics->tmAveCharWidth = face.aveCharWidth;
    metrics->tmMaxCharWidth = face.maxCharWidth;
    // A font that left its weight open reports 400 rather than 0.
    metrics->tmWeight = logFont.lfWeight == FW_DONTCARE ? FW_NORMAL : logFont.lfWeight;
    metrics->tmDigitizedAspectX = plat::kScreenDpi;
    metrics->tmDigitizedAspectY = plat::kScreenDpi;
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
    // A null text is accepted with length 0; the height is then still that of a full cell.
    if (!device || !size || length < 0 || (length > 0 && !text)) {
        return FALSE;
    }
    const std::shared_ptr<plat::FontFace> face = FontOrDefault(device->font).Face();
    size->cx = face->TextWidth(View(text, std::size_t(length)));
    size->cy = face->Metrics().Height();
    return TRUE;
}

BOOL TextOut(HDC hdc, int x, int y, LPCSTR text, int length)
{
    // The sign is tested before the cast, which would turn -1 into 4294967295.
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
    const std::shared_ptr<plat::FontFace> face = font.Face();
    // Prefixes are off, so '&' is drawn as it stands and each byte gives one character. That keeps
    // dx, read for length entries, in step with the characters.
    plat::TextLine line = plat::MakeLine(plat::DecodeText(View(text, length), false));
    if (dx) {
        line.advances.assign(dx, dx + length);
    }
    for (std::size_t i = 0; i < line.chars.size(); ++i) {
        line.width += dx ? line.advances[i] : face->Advance(line.chars[i].character);
    }

    RECT touched{};
    if (rect) {
        const RECT area = Offset(*rect, device->origin);
        // The clip is narrowed before the fill below, so ETO_CLIPPED limits the background as well
        // as the text.
        if (options & ETO_CLIPPED) {
            device->target.clip = plat::Intersection(device->target.clip, area);
        }
        // This fill depends on neither the background mode nor the text: an empty string with
        // ETO_OPAQUE still paints the whole rectangle.
        if (options & ETO_OPAQUE) {
            touched = plat::FillTextBackground(device->target, area, device->bkColor);
        }
    }
    const RECT ink = DrawLine(*device, font, line, Shift(x, device->origin.x), Shift(y, device->origin.y));
    touched = plat::Union(touched, ink);
    device->Damage(touched);
    return TRUE;
}

int DrawText(HDC hdc, LPCSTR text, int length, RECT* rect, UINT format)
{
    auto device = plat::GetTextDevice(hdc);
    if (!device || !rect || (length != 0 && !text)) {
        return 0;
    }
    // Any negative length, not just -1, means that the text runs up to its NUL.
    const std::string_view view = length < 0 ? std::string_view(text) : View(text, std::size_t(length));
    const plat::FontObject& font = FontOrDefault(device->font);
    // Layout stays in the DC's own coordinates and the origin is added only for drawing, so
    // DT_CALCRECT can write its result back unshifted.
    const plat::TextBlock block = plat::LayOutText(*font.Face(), view, format, *rect);

    // Measuring leaves before the clip and the surface are touched. Only right and bottom change:
    // with left 10 and a block 50 wide, right becomes 60.
    if (format & DT_CALCRECT) {
        rect->right = Clamped(std::int64_t(rect->left) + block.width);
        rect->bottom = Clamped(std::int64_t(rect->top) + block.Height());
        return block.Height();
    }

    if (!(format & DT_NOCLIP)) {
        device->target.clip = plat::Intersection(device->target.clip, Offset(*rect, device->origin));
    }
    RECT touched{};
    for (const plat::TextLine& line : block.lines) {
        const RECT ink =
            DrawLine(*device, font, line, Shift(line.x, device->origin.x), Shift(line.y, device->origin.y));
        touched = plat::Union(touched, ink);
    }
    device->Damage(touched);
    const bool fromTop = (format & DT_SINGLELINE) && (format & (DT_VCENTER | DT_BOTTOM));
    return fromTop ? Clamped(std::int64_t(block.top) + block.Height() - rect->top) : block.Height();
}
