// The bounded caches of the drawing layer: the faces opened and the files
// found for face names stay at their bounds however many fonts a run asks
// for, the least recently used going first, and text draws the same after
// its face was forgotten and opened again, or closed between frames.
#include <gtest/gtest.h>

#include <cstring>
#include <fstream>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "platform/base/cp1252.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/font_files.h"
#include "platform/gdi/gdi_state.h"
#include "platform/gdi/internal/face_cache.h"
#include "platform/gdi/internal/font.h"
#include "platform/gdi/internal/font_file.h"
#include "platform/gdi/internal/lru_cache.h"
#include "platform/gdi/text.h"
#include "tests/text/logfont.h"
#include "tests/text/memory_dc.h"

namespace {

using text_test::DialogFont;
using text_test::LogFont;
using text_test::MemoryDC;
using text_test::ScopedFont;

constexpr COLORREF kWhite = RGB(255, 255, 255);
const char* const kCaption = "Nombre de chocs en 5 s";

TEST(LruCache, KeepsItsCapacityAndForgetsTheLeastRecentlyUsed)
{
    plat::LruCache<int, std::string> cache(3);
    cache.Insert(1, "un");
    cache.Insert(2, "deux");
    cache.Insert(3, "trois");
    ASSERT_NE(cache.Find(1), nullptr);  // 1 is now the most recent, 2 the least
    cache.Insert(4, "quatre");
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(cache.Find(2), nullptr);
    EXPECT_EQ(*cache.Find(1), "un");
    EXPECT_EQ(*cache.Find(3), "trois");
    EXPECT_EQ(*cache.Find(4), "quatre");
    cache.Insert(3, "drei");
    EXPECT_EQ(cache.Size(), 3u);
    EXPECT_EQ(*cache.Find(3), "drei");
}

TEST(LruCache, TrimsToABudgetButKeepsTheMostRecent)
{
    plat::LruCache<int, std::size_t> cache(10);
    for (int key = 1; key <= 5; ++key)
        cache.Insert(key, 100);
    cache.Find(1);
    const auto weigh = [](std::size_t weight) { return weight; };
    cache.TrimTo(250, weigh);
    EXPECT_EQ(cache.Size(), 2u);
    EXPECT_NE(cache.Find(1), nullptr) << "the most recent stays";
    EXPECT_NE(cache.Find(5), nullptr);
    cache.Insert(6, 1000);
    cache.TrimTo(250, weigh);
    EXPECT_EQ(cache.Size(), 1u) << "alone over the budget, the most recent still stays";
    EXPECT_NE(cache.Find(6), nullptr);
}

// Draws the caption in the font into a fresh DC.
void DrawCaption(MemoryDC& dc, const LOGFONT& logFont)
{
    ScopedFont font(dc.Get(), logFont);
    RECT rect{0, 0, dc.Width(), dc.Height()};
    DrawText(dc.Get(), kCaption, -1, &rect, DT_SINGLELINE);
}

// Many faces and sizes, each drawn once, as a stream of documents asks for them.
TEST(FaceCache, ManyFacesAndSizesStayAtTheBound)
{
    MemoryDC before(160, 20, kWhite);
    DrawCaption(before, DialogFont());
    const char* const faces[] = {"MS Sans Serif", "Arial", "Times New Roman", "Courier New", "No Such Face"};
    std::size_t most = 0;
    int drawn = 0;
    for (const char* face : faces) {
        for (LONG height = -6; height >= -40; --height) {
            for (const LONG weight : {FW_NORMAL, FW_BOLD}) {
                MemoryDC dc(64, 48, kWhite);
                ScopedFont font(dc.Get(), LogFont(face, height, weight));
                TextOut(dc.Get(), 0, 0, "Ab", 2);
                most = std::max(most, plat::CachedFaceCount());
                ++drawn;
            }
        }
    }
    ASSERT_GT(drawn, int(3 * plat::kFaceCacheCapacity));
    EXPECT_EQ(most, plat::kFaceCacheCapacity) << "full, and never beyond";
    EXPECT_EQ(plat::CachedFaceCount(), plat::kFaceCacheCapacity);

    // The dialog font's face went long ago: opened again, it draws the same.
    MemoryDC after(160, 20, kWhite);
    DrawCaption(after, DialogFont());
    EXPECT_TRUE(after.SamePixels(before));
    EXPECT_NE(after.InkBounds().right, 0) << "the caption has ink";
}

// A font kept alive holds no face: its face may go and come back while the
// font draws on, each time as before.
TEST(FaceCache, AFontOutlivesItsFaceAndDrawsTheSame)
{
    const LOGFONT logFont = DialogFont();
    const HFONT font = CreateFontIndirect(&logFont);
    const auto draw = [&](MemoryDC& dc) {
        const HGDIOBJ previous = SelectObject(dc.Get(), font);
        RECT rect{0, 0, dc.Width(), dc.Height()};
        DrawText(dc.Get(), kCaption, -1, &rect, DT_SINGLELINE);
        SelectObject(dc.Get(), text_test::Restorable(previous));
    };
    MemoryDC first(160, 20, kWhite);
    draw(first);
    const std::weak_ptr<plat::FontFace> face = plat::AcquireFace(logFont);

    for (LONG height = -12; height >= -12 - LONG(plat::kFaceCacheCapacity); --height) {
        MemoryDC other(40, 60, kWhite);
        ScopedFont scoped(other.Get(), LogFont("Arial", height));
        TextOut(other.Get(), 0, 0, "x", 1);
    }
    EXPECT_TRUE(face.expired()) << "the dialog font's face was forgotten, though the font lives";

    MemoryDC again(160, 20, kWhite);
    draw(again);
    EXPECT_TRUE(again.SamePixels(first));
    EXPECT_NE(again.InkBounds().right, 0) << "the caption has ink";
    DeleteObject(font);
}

// Faces at the largest sizes hold megabytes of glyphs each: fewer of them
// stay, so that what the cache holds stays near its budget.
TEST(FaceCache, LargeFacesStayWithinTheGlyphBudget)
{
    std::string all;
    for (int c = 0x20; c < 0x100; ++c)
        all += char(c);
    std::size_t heaviest = 0;
    std::size_t most = 0;
    std::weak_ptr<plat::FontFace> first;
    for (LONG height = -200; height >= -400; height -= 40) {
        const std::shared_ptr<plat::FontFace> face = plat::AcquireFace(LogFont("Times New Roman", height));
        for (const char c : all)
            face->GetGlyph(plat::Cp1252ToUnicode(static_cast<unsigned char>(c)));  // every glyph's mask
        if (height == -200)
            first = face;
        heaviest = std::max(heaviest, face->GlyphBytes());
        // What the cached faces hold now, the one just used among them.
        std::size_t held = 0;
        plat::Gdi().faces.TrimTo(~std::size_t(0), [&](const std::shared_ptr<plat::FontFace>& kept) {
            held += kept->GlyphBytes();
            return std::size_t(0);
        });
        most = std::max(most, held);
    }
    EXPECT_GT(heaviest, std::size_t(1) << 20) << "a large face renders megabytes";
    EXPECT_TRUE(first.expired()) << "the first large face made room for the later ones";
    EXPECT_LE(most, plat::kFaceCacheGlyphBudget + heaviest);
}

// Measuring makes no masks: a long document laid out in a large face holds
// its advances only, until its glyphs are drawn.
TEST(FaceCache, MeasuringKeepsNoMasks)
{
    const std::shared_ptr<plat::FontFace> face = plat::AcquireFace(LogFont("Arial", -192));
    const int width = face->TextWidth("Nombre de particules");
    EXPECT_GT(width, 0);
    EXPECT_LT(face->GlyphBytes(), std::size_t(4096)) << "advances only";
    const std::size_t measured = face->GlyphBytes();
    face->GetGlyph(U'N');
    EXPECT_GT(face->GlyphBytes(), measured + 192 * 50) << "the mask of one large letter";
    EXPECT_EQ(face->TextWidth("Nombre de particules"), width) << "drawing changes no advance";
}

// How many times the process maps the file now.
int MappingsOf(const std::string& path)
{
    std::ifstream maps("/proc/self/maps");
    int count = 0;
    for (std::string line; std::getline(maps, line);)
        if (line.size() >= path.size() && line.compare(line.size() - path.size(), path.size(), path) == 0)
            ++count;
    return count;
}

// Each size of a face is a face of its own, and the dialogs use several
// sizes of one file: the file is mapped once for all of them, while any of
// them is open, and mapped again when a face of it opens after they all went.
TEST(FontFiles, EachFileIsMappedOnceForAllTheFacesOpenOfIt)
{
    const std::string path = plat::MatchFace("Arial", false, false).path;
    ASSERT_FALSE(path.empty());
    std::vector<std::shared_ptr<plat::FontFace>> held;
    for (LONG height : {-11, -12, -14, -20, 16})
        held.push_back(plat::AcquireFace(LogFont("Arial", height)));
    EXPECT_EQ(MappingsOf(path), 1);

    held.clear();
    for (LONG height = -12; height >= -12 - LONG(plat::kFaceCacheCapacity); --height)
        plat::AcquireFace(LogFont("Times New Roman", height));
    EXPECT_EQ(MappingsOf(path), 0) << "no face of the file is left open";

    MemoryDC first(160, 20, kWhite);
    DrawCaption(first, LogFont("Arial", -11));
    EXPECT_EQ(MappingsOf(path), 1);
    EXPECT_NE(first.InkBounds().right, 0) << "the caption has ink";
}

// Between frames the faces' files and FreeType's faces are closed. Text
// draws on from the glyphs made, and a glyph not made yet opens its face
// again at the size, synthesised style and width scale it had: pixel for
// pixel what a face that never closed draws. A face of each kind: the dialog
// font (condensed), a synthesised bold and italic, a face at another size.
TEST(FontFiles, ClosedBetweenFramesTheFacesDrawAsBefore)
{
    const std::string path = plat::MatchFace("Arial", false, false).path;
    ASSERT_FALSE(path.empty());
    LOGFONT synthesised = LogFont("Arial", -13, FW_BOLD);
    synthesised.lfItalic = TRUE;
    const LOGFONT fonts[] = {DialogFont(), synthesised, LogFont("Arial", -20)};
    const auto draw = [](const LOGFONT& logFont, const char* text) {
        auto dc = std::make_unique<MemoryDC>(220, 30, kWhite);
        ScopedFont font(dc->Get(), logFont);
        TextOut(dc->Get(), 2, 2, text, int(std::strlen(text)));
        return dc;
    };
    const char* const before = "Nombre";
    const char* const after = "Nombre de chocs en 5 s : 1 234";
    std::vector<std::unique_ptr<MemoryDC>> expected;
    for (const LOGFONT& logFont : fonts)
        expected.push_back(draw(logFont, after));
    // Other faces push these out, so that they open afresh below.
    for (LONG height = -30; height >= -30 - LONG(plat::kFaceCacheCapacity); --height)
        plat::AcquireFace(LogFont("Times New Roman", height));

    for (std::size_t i = 0; i < std::size(fonts); ++i) {
        SCOPED_TRACE(i);
        const auto opened = draw(fonts[i], before);
        TEXTMETRIC open{};
        {
            MemoryDC dc(4, 4, kWhite);
            ScopedFont font(dc.Get(), fonts[i]);
            GetTextMetrics(dc.Get(), &open);
        }
        plat::CloseFontFiles();
        EXPECT_EQ(plat::OpenFaceCount(), 0);
        EXPECT_EQ(MappingsOf(path), 0) << "no file stays mapped";
        MemoryDC dc(4, 4, kWhite);
        ScopedFont font(dc.Get(), fonts[i]);
        TEXTMETRIC closed{};
        GetTextMetrics(dc.Get(), &closed);
        EXPECT_EQ(closed.tmHeight, open.tmHeight);
        EXPECT_EQ(closed.tmAveCharWidth, open.tmAveCharWidth);
        SIZE known{};
        GetTextExtentPoint32(dc.Get(), before, int(std::strlen(before)), &known);
        EXPECT_EQ(plat::OpenFaceCount(), 0) << "what was measured before needs no face";
        EXPECT_TRUE(draw(fonts[i], before)->SamePixels(*opened));
        EXPECT_EQ(plat::OpenFaceCount(), 0) << "nor what was drawn before";

        const auto again = draw(fonts[i], after);
        EXPECT_EQ(plat::OpenFaceCount(), 1) << "new glyphs open the face again";
        EXPECT_TRUE(again->SamePixels(*expected[i]));
        EXPECT_NE(again->InkBounds().right, 0) << "the text has ink";
    }
}

TEST(FontFiles, AFileThatCannotBeReadMapsToNothing)
{
    EXPECT_EQ(plat::OpenFontFile("/nonexistent/Tourbelin.ttf"), nullptr);
    EXPECT_EQ(plat::OpenFontFile("/usr/share/fonts"), nullptr) << "a folder";
    EXPECT_EQ(plat::OpenFontFile("/dev/null"), nullptr) << "not a regular file";
}

// Every new face name is looked up once, and only the last ones are kept.
TEST(FaceNames, TheNamesFoundStayAtTheirBound)
{
    for (int n = 0; n < 3 * int(plat::kFaceNameCacheCapacity); ++n) {
        const std::string name = "Police " + std::to_string(n);
        const plat::FaceFile file = plat::MatchFace(name, false, false);
        EXPECT_FALSE(file.path.empty()) << name;
        EXPECT_LE(plat::Gdi().faceFiles.Size(), plat::kFaceNameCacheCapacity);
    }
    EXPECT_EQ(plat::Gdi().faceFiles.Size(), plat::kFaceNameCacheCapacity);
    // An old name found again gives the same file.
    EXPECT_EQ(plat::MatchFace("Police 0", false, false).path, plat::MatchFace("Police 200", false, false).path);
}

}  // namespace
