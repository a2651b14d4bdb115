// The resources Tourbelin carries: each one present with its type, number,
// language and form, and the pictures and documents as their loaders need them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <deque>
#include <string>
#include <string_view>

#include "platform/base/handles.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/surface.h"
#include "platform/user/byte_reader.h"
#include "platform/user/icon.h"
#include "platform/user/resource_table.h"
#include "platform/user/resources.h"
#include "resources/resource.h"

namespace {

// Checks the resource table built into the program, first as a whole and then kind by kind. Bytes
// and Text give the raw data of a resource, which the tests compare with expected sizes, headers
// and endings. Bitmaps, the icon and the strings are also loaded through the public calls, so that
// the stored form and the loaded object are both covered. Picture wraps a loaded bitmap for the
// tests that look at single pixels.
constexpr WORD kFrench = 1036;

// The span points at the resource itself and copies nothing. A resource that is not found gives an
// empty span.
std::span<const BYTE> Bytes(LPCSTR name, LPCSTR type)
{
    HRSRC resource = FindResource(nullptr, name, type);
    if (resource == nullptr) {
        return {};
    }
    return {static_cast<const BYTE*>(LockResource(LoadResource(nullptr, resource))),
            SizeofResource(nullptr, resource)};
}

// Takes the length from the span, so NUL bytes inside or at the end of a document are kept.
std::string_view Text(std::span<const BYTE> bytes)
{
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}

TEST(ResourceSet, EveryResourceIsFrenchAndNothingElseIsThere)
{
    // 2 dialogs, 22 bitmaps, the icon group and its image, 16 documents, 3 blocks
    // of strings (the captions' block, and the tips' two blocks of sixteen).
    EXPECT_EQ(plat::ResourceTable().size(), 45u);
    for (const plat::ResourceEntry& entry : plat::ResourceTable()) {
        EXPECT_EQ(entry.m_nLanguage, kFrench) << "type " << entry.m_type.m_nOrdinal << " name " << entry.m_name.m_nOrdinal;
        EXPECT_GT(entry.m_nSize, 0u);
    }
}

struct BitmapRow {
    LPCSTR m_name;
    const char* m_pszWhat;
    LONG m_nWidth;
    LONG m_nHeight;
    WORD m_nBitCount;
};

// Seven pictures listed by hand and fifteen tiles with consecutive numbers make the 22 bitmaps
// counted above.
std::vector<BitmapRow> AllBitmaps()
{
    std::vector<BitmapRow> rows = {
        {MAKEINTRESOURCE(IDB_PARTICLE), "particle", 3, 3, 4},
        {MAKEINTRESOURCE(IDB_PLATE), "plate", 216, 55, 8},
        {MAKEINTRESOURCE(IDB_CONTAINER), "container", 240, 374, 8},
        {MAKEINTRESOURCE(IDB_CORNER_UP), "corner up", 36, 37, 8},
        {MAKEINTRESOURCE(IDB_CORNER_DOWN), "corner down", 36, 37, 8},
        {"RETOURU", "return up", 44, 46, 8},
        {"RETOURD", "return down", 44, 46, 8},
    };
    for (UINT n = 0; n < 15; ++n) {
        rows.push_back({MAKEINTRESOURCE(IDB_TILE_FIRST + n), "tile", 91, 102, 8});
    }
    return rows;
}

TEST(ResourceSet, BitmapsHaveTheirSizeAndDepth)
{
    for (const BitmapRow& row : AllBitmaps()) {
        SCOPED_TRACE(row.m_pszWhat);
        plat::ByteReader reader(Bytes(row.m_name, RT_BITMAP));
        // The first byte is the low one, so B and M read as 0x4D42.
        EXPECT_EQ(reader.Word(), 'B' | 'M' << 8);
        // Passes over the rest of the 14-byte file header.
        reader.Bytes(12);
        EXPECT_GE(reader.Dword(), 40u);  // info header size
        EXPECT_EQ(reader.Long(), row.m_nWidth);
        EXPECT_EQ(reader.Long(), row.m_nHeight);
        EXPECT_EQ(reader.Word(), 1);
        EXPECT_EQ(reader.Word(), row.m_nBitCount);
        // Asked once, after the whole run of reads.
        ASSERT_TRUE(reader.Ok());

        HBITMAP bitmap = LoadBitmap(nullptr, row.m_name);
        ASSERT_NE(bitmap, nullptr);
        BITMAP info{};
        EXPECT_EQ(GetObject(bitmap, sizeof info, &info), int(sizeof info));
        EXPECT_EQ(info.bmWidth, row.m_nWidth);
        EXPECT_EQ(info.bmHeight, row.m_nHeight);
        // The loaded bitmap has 32 bits per pixel whatever depth the file has.
        EXPECT_EQ(info.bmBitsPixel, 32);
        DeleteObject(bitmap);
    }
}

TEST(ResourceSet, DialogsAndDocumentsArePresent)
{
    EXPECT_NE(FindResource(nullptr, MAKEINTRESOURCE(IDD_GAS), RT_DIALOG), nullptr);
    EXPECT_NE(FindResource(nullptr, MAKEINTRESOURCE(IDD_CATALOGUE), RT_DIALOG), nullptr);
    // Both ends count: the overview and the fifteen descriptions have consecutive numbers.
    for (UINT n = 0; n <= 15; ++n) {
        EXPECT_NE(FindResource(nullptr, MAKEINTRESOURCE(IDR_OVERVIEW + n), "RTF"), nullptr) << IDR_OVERVIEW + n;
    }
}

// The picture as a grid of colours, read back from the device bitmap.
class Picture {
public:
    // The surface is looked up from the bitmap, so the bitmap has to be loaded first. Members are
    // initialised in the order they are declared, which must therefore stay as it is.
    explicit Picture(UINT id) : m_bitmap(LoadBitmap(nullptr, MAKEINTRESOURCE(id))), m_surface(plat::GetBitmapSurface(m_bitmap)) {}
    ~Picture() { DeleteObject(m_bitmap); }
    // A copy would delete the same bitmap a second time.
    Picture(const Picture&) = delete;
    Picture& operator=(const Picture&) = delete;

    // Must hold before the size or a pixel is asked for, since those follow the pointer unchecked.
    bool Loaded() const { return m_surface != nullptr; }
    int Width() const { return m_surface->Width(); }
    int Height() const { return m_surface->Height(); }
    COLORREF At(int x, int y) const { return m_surface->Color(x, y); }

private:
    HBITMAP m_bitmap;
    // Belongs to the bitmap and is not freed here.
    const plat::Surface* m_surface;
};

TEST(ResourceSet, ParticleIsABluePlusWithGreyCorners)
{
    const Picture sprite(IDB_PARTICLE);
    ASSERT_TRUE(sprite.Loaded());
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // Only the four pixels off both the middle column and the middle row are corners; the
            // other five form the plus.
            const bool bCorner = x != 1 && y != 1;
            EXPECT_EQ(sprite.At(x, y), bCorner ? RGB(128, 128, 128) : RGB(0, 0, 255)) << x << "," << y;
        }
    }
}

// The key colour must be the background only: every magenta pixel is
// reachable from the border through magenta pixels.
TEST(ResourceSet, MaskedPicturesUseMagentaOnlyAsTheirBackground)
{
    constexpr COLORREF kMagenta = RGB(255, 0, 255);
    for (const UINT id : {IDB_PLATE, IDB_CONTAINER}) {
        SCOPED_TRACE(id);
        const Picture picture(id);
        ASSERT_TRUE(picture.Loaded());
        EXPECT_EQ(picture.At(0, 0), kMagenta);
        const int w = picture.Width();
        const int h = picture.Height();
        // One flag per pixel, row after row, at y * w + x.
        std::vector<bool> reached(std::size_t(w * h));
        std::deque<std::pair<int, int>> pending;
        const auto visit = [&](int x, int y) {
            // The bounds come first, so that neither the flags nor the picture is read outside its
            // range.
            if (x < 0 || y < 0 || x >= w || y >= h || reached[std::size_t(y * w + x)] || picture.At(x, y) != kMagenta) {
                return;
            }
            // Marked when queued rather than when taken out, so a pixel enters the queue at most
            // once and the search ends.
            reached[std::size_t(y * w + x)] = true;
            pending.emplace_back(x, y);
        };
        // The search starts from all four edges, because the picture may cut the background into
        // separate parts. Corners are visited twice, which the flag makes harmless.
        for (int x = 0; x < w; ++x) {
            visit(x, 0);
            visit(x, h - 1);
        }
        for (int y = 0; y < h; ++y) {
            visit(0, y);
            visit(w - 1, y);
        }
        while (!pending.empty()) {
            // A copy, not a reference, since the next line removes the element.
            const auto [x, y] = pending.front();
            pending.pop_front();
            // Neighbours are the four sides only. Magenta that touches the background just at a
            // corner counts as enclosed.
            visit(x + 1, y);
            visit(x - 1, y);
            visit(x, y + 1);
            visit(x, y - 1);
        }
        int nEnclosed = 0;
        for (int y = 0; y < h; ++y) {
            for (int x = 0; x < w; ++x) {
                nEnclosed += picture.At(x, y) == kMagenta && !reached[std::size_t(y * w + x)] ? 1 : 0;
            }
        }
        EXPECT_EQ(nEnclosed, 0) << "magenta pixels inside the picture";
    }
}

TEST(ResourceSet, DocumentsAreRtfAndOnlyTheTitleDescriptionsCarryANul)
{
    constexpr std::string_view kPrologue = "{\\rtf1\\ansi\\ansicpg1252";
    // Goes from the overview through the last description without a gap: a number with no document
    // fails the empty check below.
    for (UINT id = IDR_OVERVIEW; id < IDR_DESCRIPTION_FIRST + 15; ++id) {
        SCOPED_TRACE(id);
        const std::string_view text = Text(Bytes(MAKEINTRESOURCE(id), "RTF"));
        // Stops here when nothing was found, as back() needs at least one character.
        ASSERT_FALSE(text.empty());
        EXPECT_TRUE(text.starts_with(kPrologue));
        if (id == IDR_OVERVIEW) {
            EXPECT_EQ(text.find('\0'), std::string_view::npos);
            EXPECT_EQ(text.back(), '}');
        } else {
            EXPECT_EQ(text.back(), '\0');
            // The document ends at the first NUL, however many follow, and its closing brace must
            // stand just before it.
            const std::string_view document = text.substr(0, text.find('\0'));
            EXPECT_EQ(document.back(), '}');
        }
    }
}

TEST(ResourceSet, IconIsOne32By32ImageLoadedOnceAndShared)
{
    plat::ByteReader group(Bytes(MAKEINTRESOURCE(IDR_MAINFRAME), RT_GROUP_ICON));
    // The reserved word comes first, then the type, which is 1 for icons.
    group.Word();
    EXPECT_EQ(group.Word(), 1);
    EXPECT_EQ(group.Word(), 1);  // one image
    EXPECT_EQ(group.Byte(), 32);
    EXPECT_EQ(group.Byte(), 32);
    // Colour count, a reserved byte and the planes.
    group.Bytes(4);
    EXPECT_EQ(group.Word(), 8);  // bits per pixel
    const DWORD nImageSize = group.Dword();
    const WORD nImageId = group.Word();
    ASSERT_TRUE(group.Ok());
    // The size noted in the group must agree with the image resource it points to.
    EXPECT_EQ(Bytes(MAKEINTRESOURCE(nImageId), RT_ICON).size(), nImageSize);

    // Taken before the load, to show below that a shared icon adds nothing to the count of live
    // handles.
    const std::size_t nLiveBefore = plat::LiveHandleCount();
    HICON icon = LoadIcon(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME));
    ASSERT_NE(icon, nullptr);
    // A second load must return the same handle, not a new icon.
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME)), icon);
    EXPECT_TRUE(plat::IsPermanentHandle(icon));
    const plat::Icon* object = plat::LookupHandleAs<plat::Icon>(icon);
    ASSERT_NE(object, nullptr);
    EXPECT_EQ(object->Width(), 32);
    EXPECT_EQ(object->Height(), 32);
    EXPECT_EQ(plat::LiveHandleCount(), nLiveBefore);
    EXPECT_EQ(LoadIcon(nullptr, MAKEINTRESOURCE(IDR_MAINFRAME + 1)), nullptr);
}

TEST(ResourceSet, TileCaptionsAreCp1252Strings)
{
    // Two captions are split because a hex escape takes in every hex digit after it: \xE8 followed
    // by "de" would be read as one number. In \xE8tre the t ends it.
    const char* const captions[] = {
        "Balancier", "Chute libre", "Ressort", "Archim\xE8" "de", "Prisme", "Lentilles", "Circuits", "Tourbelin",
        "Aimants", "Ondes", "Diapason", "Satellite", "Calorim\xE8tre", "Leviers", "\xC9" "clipses",
    };
    for (UINT k = 0; k < 15; ++k) {
        char buffer[64];
        const int nLength = LoadString(nullptr, IDS_TITLE_FIRST + k, buffer, sizeof buffer);
        EXPECT_STREQ(buffer, captions[k]);
        // The length leaves out the terminator.
        EXPECT_EQ(nLength, int(std::strlen(captions[k])));
    }
}

TEST(ResourceSet, EveryTileHasATipInCp1252UnderItsControlId)
{
    // A tip is stored under the number of the tile's own control, so no second table is needed to
    // find it.
    for (UINT nID = IDC_TILE_FIRST; nID < IDC_TILE_FIRST + 15; ++nID) {
        char buffer[128];
        const int nLength = LoadString(nullptr, nID, buffer, sizeof buffer);
        // A missing tip would give 0.
        EXPECT_GT(nLength, 10) << nID;
        // Half of the buffer at most, so a tip that passes was not cut short.
        EXPECT_LT(nLength, 64) << nID << ": one short line";
        // In UTF-8 an accented letter such as \xE9 becomes two bytes, \xC3 \xA9, so a stray \xC3
        // betrays text that was not converted.
        EXPECT_EQ(std::string_view(buffer).find('\xC3'), std::string_view::npos) << nID << ": no UTF-8 left";
    }
    char buffer[8];
    EXPECT_EQ(LoadString(nullptr, IDC_TILE_FIRST + 15, buffer, sizeof buffer), 0) << "fifteen tiles, fifteen tips";
    EXPECT_EQ(LoadString(nullptr, IDC_TILE_FIRST - 1, buffer, sizeof buffer), 0) << "the pane has none";
}

}  // namespace
