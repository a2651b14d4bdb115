/*
 * Makes font handles, from a caller's description or for a stock index, and finds the font object
 * behind a handle. Each object keeps its description and the face request worked out from it once;
 * the face itself is fetched from the shared cache when asked for. Stock fonts are made on first
 * use and kept in the shared GDI state.
 */
#include "platform/gdi/internal/font.h"

#include <algorithm>
#include <array>
#include <cstring>

#include "platform/gdi/gdi_state.h"
#include "platform/gdi/internal/face_cache.h"

namespace plat {

namespace {

// Always leaves the name terminated, cutting a longer one.
void CopyFaceName(char (&target)[LF_FACESIZE], const char* name)
{
    // At most 31 characters are taken, which leaves the last of the 32 bytes for the terminator.
    const std::size_t length = strnlen(name, LF_FACESIZE - 1);
    std::memcpy(target, name, length);
    target[length] = '\0';
}

LOGFONT MakeLogFont(LONG height, LONG weight, const char* face)
{
    LOGFONT logFont{};
    logFont.lfHeight = height;
    logFont.lfWeight = weight;
    CopyFaceName(logFont.lfFaceName, face);
    return logFont;
}

}  // namespace

LOGFONT StockLogFont(int index)
{
    switch (index) {
    case OEM_FIXED_FONT:
    case ANSI_FIXED_FONT:
    case SYSTEM_FIXED_FONT:
        return MakeLogFont(13, FW_NORMAL, "Courier New");
    case ANSI_VAR_FONT:
        return MakeLogFont(13, FW_NORMAL, "MS Sans Serif");
    case DEFAULT_GUI_FONT:
        return MakeLogFont(-11, FW_NORMAL, "MS Sans Serif");
    default:
        // The system font: a bold sans face in a 16-pixel cell.
        return MakeLogFont(16, FW_BOLD, "System");
    }
}

FontObject::FontObject(const LOGFONT& logFont)
    : GdiObject(kKind), m_logFont(logFont), m_request(RequestFace(logFont))
{
    // The face name need not be terminated within its 32 bytes.
    m_logFont.lfFaceName[LF_FACESIZE - 1] = '\0';
}

// The object holds no face, only the request, so a face trimmed from the cache is opened again at
// the next call.
std::shared_ptr<FontFace> FontObject::Face() const { return AcquireFace(m_request); }

HFONT GetStockFont(int index)
{
    constexpr int kFirst = OEM_FIXED_FONT;
    constexpr int kLast = DEFAULT_GUI_FONT;
    // Index 15 lies inside the range but is no font; without this test StockLogFont would answer
    // it with the system font.
    if (index < kFirst || index > kLast || index == 15) {
        return nullptr;
    }
    HFONT& font = Gdi().stockFonts[std::size_t(index - kFirst)];
    if (!font) {
        font = static_cast<HFONT>(RegisterHandle(std::make_unique<FontObject>(StockLogFont(index)), true));
    }
    return font;
}

FontObject& FontOrDefault(HFONT font)
{
    if (auto* object = LookupHandleAs<FontObject>(font)) {
        return *object;
    }
    // SYSTEM_FONT is within GetStockFont's range, so a null or foreign handle still ends at a real
    // object.
    return *LookupHandleAs<FontObject>(GetStockFont(SYSTEM_FONT));
}

int FontObject::Describe(int size, void* buffer) const
{
    // Without a buffer the answer is the size a caller needs to provide.
    if (!buffer) {
        return int(sizeof(LOGFONT));
    }
    // A negative size copies nothing, and one beyond the structure copies just the structure; a
    // smaller one gets that many leading bytes.
    const int copied = std::clamp(size, 0, int(sizeof(LOGFONT)));
    std::memcpy(buffer, &m_logFont, std::size_t(copied));
    return copied;
}

}  // namespace plat

HFONT CreateFontIndirect(const LOGFONT* logFont)
{
    if (!logFont) {
        return nullptr;
    }
    return static_cast<HFONT>(plat::RegisterHandle(std::make_unique<plat::FontObject>(*logFont)));
}

HFONT CreateFont(int height, int width, int escapement, int orientation, int weight, DWORD italic,
                 DWORD underline, DWORD strikeOut, DWORD charSet, DWORD outPrecision,
                 DWORD clipPrecision, DWORD quality, DWORD pitchAndFamily, LPCSTR faceName)
{
    LOGFONT logFont{height,        width,          escapement,    orientation,
                    weight,        BYTE(italic),   BYTE(underline), BYTE(strikeOut),
                    BYTE(charSet), BYTE(outPrecision), BYTE(clipPrecision), BYTE(quality),
                    BYTE(pitchAndFamily), {}};
    if (faceName) {
        // With a null name the face name stays all zeros from the initialiser above.
        plat::CopyFaceName(logFont.lfFaceName, faceName);
    }
    return CreateFontIndirect(&logFont);
}
