/*
 * Turns character formats into GDI fonts, each made once and kept, and measures single characters
 * in them. Find answers an index into the font list, which Width takes; after Clear the earlier
 * indexes no longer hold. One memory device context serves all the measuring.
 */
#include "platform/controls/internal/rich_fonts.h"

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "platform/base/muldiv.h"
#include "platform/gdi/screen_dpi.h"
#include "platform/gdi/text.h"

namespace plat::rich {

namespace {

constexpr int kHalfPointsPerInch = 144;

}  // namespace

RichFonts::RichFonts() : m_hdc(CreateCompatibleDC(nullptr)) {}

RichFonts::~RichFonts()
{
    Clear();
    DeleteDC(m_hdc);
}

RichFonts::FontId RichFonts::Find(const rtf::CharFormat& format)
{
    // Cut to leave room for the terminating zero in lfFaceName; longer names that agree up to
    // there share a font.
    const std::string face = format.face.empty() ? kDefaultFace : format.face.substr(0, LF_FACESIZE - 1);
    const int halfPoints = std::clamp(format.halfPoints, kSmallestHalfPoints, kLargestHalfPoints);
    const Key key{face, halfPoints, format.bold, format.italic, format.underline};
    if (const auto found = m_ids.find(key); found != m_ids.end())
        return found->second;
    // A full cache makes no more fonts. The substitute is not recorded under the key, so the
    // search runs again on the next call.
    if (m_fonts.size() >= kMaxFonts)
        return Nearest(key);

    LOGFONT logFont{};
    // Negative asks for the em height without internal leading: at 96 dpi, 24 half-points would
    // give -16.
    logFont.lfHeight = -MulDiv(halfPoints, kScreenDpi, kHalfPointsPerInch);
    logFont.lfWeight = format.bold ? FW_BOLD : FW_NORMAL;
    logFont.lfItalic = format.italic ? 1 : 0;
    logFont.lfUnderline = format.underline ? 1 : 0;
    logFont.lfCharSet = ANSI_CHARSET;
    std::memcpy(logFont.lfFaceName, face.data(), face.size());

    auto font = std::make_unique<Font>();
    font->handle.reset(CreateFontIndirect(&logFont));
    // -1 marks a width not measured yet; Width fills it in on first use.
    font->widths.fill(-1);
    const SelectedObject selected(m_hdc, font->handle.get());
    TEXTMETRIC metrics{};
    GetTextMetrics(m_hdc, &metrics);
    font->ascent = int(metrics.tmAscent);
    font->descent = int(metrics.tmDescent);
    m_fonts.push_back(std::move(font));
    return m_ids[key] = m_fonts.size() - 1;
}

// The font of the same face and style nearest in size, or else of the same
// face, or else the first made.
RichFonts::FontId RichFonts::Nearest(const Key& key) const
{
    const auto& [face, halfPoints, bold, italic, underline] = key;
    FontId best = 0;
    int bestScore = -1;
    for (const auto& [known, id] : m_ids) {
        if (std::get<0>(known) != face)
            continue;
        const bool sameStyle =
            std::get<2>(known) == bold && std::get<3>(known) == italic && std::get<4>(known) == underline;
        // A font 4 half-points off scores kLargestHalfPoints - 4, and 1000 more if its style
        // matches.
        const int score = (sameStyle ? 1000 : 0) + (kLargestHalfPoints - std::abs(std::get<1>(known) - halfPoints));
        if (score > bestScore) {
            bestScore = score;
            best = id;
        }
    }
    return best;
}

int RichFonts::Width(FontId font, char c)
{
    int& width = m_fonts[font]->widths[static_cast<unsigned char>(c)];
    if (width < 0) {
        const SelectedObject selected(m_hdc, Handle(font));
        SIZE size{};
        GetTextExtentPoint32(m_hdc, &c, 1, &size);
        width = int(size.cx);
    }
    return width;
}

void RichFonts::Clear()
{
    m_ids.clear();
    m_fonts.clear();
}

}  // namespace plat::rich
