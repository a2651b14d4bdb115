// Rows kept as runs: which operations keep a row so and which store it as
// pixels, and, over random sequences of fills, pixels and transfers of every
// operation and conversion, the same pixels as a plain per-pixel model.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

#include "platform/gdi/text.h"
#include "tests/gdi/gdi_fixture.h"
#include "tests/gdi/pixel_model.h"

using gdi_test::Canvas;

namespace {

constexpr COLORREF kRed = RGB(200, 0, 0);
constexpr COLORREF kBlue = RGB(0, 0, 150);

const plat::Surface& Pixels(const Canvas& canvas) { return canvas.pixels(); }

void Fill(const Canvas& canvas, RECT rect, COLORREF color)
{
    HBRUSH brush = CreateSolidBrush(color);
    FillRect(canvas.dc(), &rect, brush);
    DeleteObject(brush);
}

int RunsOf(const plat::Surface& surface, int y)
{
    const plat::RowRuns* runs = surface.Runs(y);
    return runs ? runs->count : 0;
}

}  // namespace

TEST(SurfaceRows, AFreshSurfaceHoldsNoPixels)
{
    Canvas canvas = Canvas::Color(640, 480);
    EXPECT_EQ(RunsOf(Pixels(canvas), 0), 1);
    EXPECT_LT(Pixels(canvas).Bytes(), Pixels(canvas).FullBytes() / 10);
    EXPECT_EQ(canvas.at(639, 479), RGB(0, 0, 0));
}

// What each write leaves a row as: the number of runs, 0 for pixels.
TEST(SurfaceRows, WritesKeepRowsAsRunsOrStoreThemAsPixels)
{
    struct Case {
        const char* name;
        void (*draw)(const Canvas& canvas, const Canvas& other);
        int runs;
    };
    const Case cases[] = {
        {"full-width fill", [](const Canvas& c, const Canvas&) { Fill(c, {0, 0, 20, 1}, kRed); }, 1},
        {"border, band, border",
         [](const Canvas& c, const Canvas&) {
             Fill(c, {0, 0, 20, 1}, kRed);
             Fill(c, {1, 0, 19, 1}, kBlue);
         },
         3},
        {"four runs",
         [](const Canvas& c, const Canvas&) {
             Fill(c, {0, 0, 5, 1}, kRed);
             Fill(c, {10, 0, 15, 1}, kBlue);
         },
         4},
        {"five runs",
         [](const Canvas& c, const Canvas&) {
             Fill(c, {2, 0, 4, 1}, kRed);
             Fill(c, {10, 0, 15, 1}, kBlue);
         },
         0},
        {"a pixel", [](const Canvas& c, const Canvas&) { SetPixel(c.dc(), 3, 0, kRed); }, 0},
        {"a line",
         [](const Canvas& c, const Canvas&) {
             MoveToEx(c.dc(), 0, 0, nullptr);
             LineTo(c.dc(), 5, 0);
         },
         0},
        {"copy of runs",
         [](const Canvas& c, const Canvas& o) {
             Fill(o, {0, 0, 20, 1}, kBlue);
             BitBlt(c.dc(), 1, 0, 18, 1, o.dc(), 0, 0, SRCCOPY);
         },
         3},
        {"inverting with runs",
         [](const Canvas& c, const Canvas& o) {
             Fill(o, {0, 0, 20, 1}, kBlue);
             BitBlt(c.dc(), 0, 0, 20, 1, o.dc(), 0, 0, SRCINVERT);
         },
         1},
        {"copy of pixels",
         [](const Canvas& c, const Canvas& o) {
             SetPixel(o.dc(), 0, 0, kRed);
             BitBlt(c.dc(), 0, 0, 20, 1, o.dc(), 0, 0, SRCCOPY);
         },
         0},
        {"pixels filled over whole",
         [](const Canvas& c, const Canvas&) {
             SetPixel(c.dc(), 3, 0, kRed);
             Fill(c, {0, 0, 20, 1}, kBlue);
         },
         1},
        {"read through Row", [](const Canvas& c, const Canvas&) { c.pixels().Row(0); }, 0},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        Canvas canvas = Canvas::Color(20, 2);
        Canvas other = Canvas::Color(20, 2);
        test.draw(canvas, other);
        EXPECT_EQ(RunsOf(Pixels(canvas), 0), test.runs);
        EXPECT_EQ(RunsOf(Pixels(canvas), 1), 1) << "the row below is untouched";
    }
}

// ReadRow points into a row stored as pixels and fills the scratch for a row
// of runs, with the same pixels either way.
TEST(SurfaceRows, ReadRowGivesThePixelsOfEitherKind)
{
    Canvas canvas = Canvas::Color(9, 2);
    Fill(canvas, {0, 0, 9, 2}, kBlue);
    Fill(canvas, {2, 0, 5, 2}, kRed);
    SetPixel(canvas.dc(), 0, 1, kBlue);
    const plat::Surface& surface = Pixels(canvas);
    std::array<std::uint32_t, 9> scratch{};
    const std::uint32_t* runs = surface.ReadRow(0, 1, 8, scratch.data());
    EXPECT_EQ(runs, scratch.data());
    std::array<std::uint32_t, 9> other{};
    const std::uint32_t* pixels = surface.ReadRow(1, 1, 8, other.data());
    EXPECT_NE(pixels, other.data());
    for (int x = 0; x < 7; ++x) {
        EXPECT_EQ(runs[x], pixels[x]) << x;
        EXPECT_EQ(plat::ToColorref(runs[x]), x >= 1 && x < 4 ? kRed : kBlue) << x;
    }
}

namespace {

// A picture of width x height whose row y is one of `kinds` patterns of many
// colours each, as 32-bit bits.
std::vector<std::uint32_t> RepeatingRows(int width, int height, int kinds)
{
    std::vector<std::uint32_t> bits(std::size_t(width) * std::size_t(height));
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            bits[std::size_t(y * width + x)] = std::uint32_t((x * 37 + (y % kinds) * 1001) * 2654435761u) & 0xFFFFFFu;
    return bits;
}

}  // namespace

// A picture made from bits keeps one copy of the rows that are equal; every
// way of writing a row gives that row alone its own pixels again.
TEST(SurfaceRows, EqualRowsOfAPictureShareOneCopy)
{
    constexpr int kWidth = 64;
    constexpr int kHeight = 40;
    const std::vector<std::uint32_t> bits = RepeatingRows(kWidth, kHeight, 2);
    Canvas canvas(gdi_test::UniqueBitmap(CreateBitmap(kWidth, kHeight, 1, 32, bits.data())));
    const auto original = [&](int x, int y) { return plat::ToColorref(bits[std::size_t(y * kWidth + x)]); };
    EXPECT_LT(Pixels(canvas).Bytes(), Pixels(canvas).FullBytes() / 4);

    Canvas copy = Canvas::Color(kWidth, kHeight);
    ASSERT_TRUE(BitBlt(copy.dc(), 0, 0, kWidth, kHeight, canvas.dc(), 0, 0, SRCCOPY));
    SetPixel(canvas.dc(), 5, 2, kRed);
    Fill(canvas, {10, 4, 20, 5}, kBlue);
    Fill(canvas, {0, 6, kWidth, 7}, kBlue);
    // Text walks the rows by a stride: they move into one block.
    SetBkMode(canvas.dc(), TRANSPARENT);
    SetTextColor(canvas.dc(), kRed);
    TextOut(canvas.dc(), 40, 20, "A", 1);
    EXPECT_NE(canvas.at(45, 30), original(45, 30)) << "the text was drawn";
    for (int y = 0; y < kHeight; ++y) {
        SCOPED_TRACE(y);
        for (int x = 0; x < kWidth; ++x) {
            ASSERT_EQ(copy.at(x, y), original(x, y)) << x;
            COLORREF expected = original(x, y);
            if (x == 5 && y == 2)
                expected = kRed;
            else if ((y == 4 && x >= 10 && x < 20) || y == 6)
                expected = kBlue;
            if (x < 40 || y < 20) {
                ASSERT_EQ(canvas.at(x, y), expected) << x;
            }
        }
    }
}

namespace {

struct Target {
    std::unique_ptr<Canvas> owned;
    gdi_test::Model model;
    const Canvas& canvas() const { return *owned; }
};

}  // namespace

// Random sequences over three surfaces (two colour ones of odd sizes and a
// monochrome one): fills, pixels, and transfers, small or about whole, with
// every operation, every conversion, odd widths and offsets, and rectangles
// cut by either surface.
// Colours come from a few, so rows of runs are made and met often. Looked at
// after every step, or only now and then (transfers wait until a row is
// needed: their sources change, they pile up on each other, rows are read in
// any order), the pixels are the model's.
class RandomOperations : public ::testing::TestWithParam<bool> {};

INSTANTIATE_TEST_SUITE_P(SurfaceRows, RandomOperations, ::testing::Values(false, true),
                         [](const ::testing::TestParamInfo<bool>& info) { return info.param ? "LookedAtNowAndThen" : "LookedAtEveryStep"; });

TEST_P(RandomOperations, MatchAPlainModel)
{
    const bool rarely = GetParam();
    const std::array<COLORREF, 5> palette{RGB(0, 0, 0), RGB(255, 255, 255), kRed, kBlue, RGB(0x5A, 0xC3, 0x0F)};
    const std::array<DWORD, 4> rops{SRCCOPY, SRCINVERT, SRCAND, SRCPAINT};
    std::mt19937 random(20240601);
    const auto pick = [&](int n) { return int(random() % unsigned(n)); };
    int runRows = 0;
    int pixelRows = 0;
    for (int trial = 0; trial < 100; ++trial) {
        SCOPED_TRACE(trial);
        std::vector<Target> targets;
        // Large enough for transfers between any two to wait (4096 pixels
        // and more).
        const std::array<std::array<int, 3>, 3> shapes{{{113, 53, 0}, {107, 59, 0}, {101, 57, 1}}};
        for (const auto& shape : shapes) {
            auto canvas = std::make_unique<Canvas>(shape[2] ? gdi_test::MonoBitmap(shape[0], shape[1])
                                                            : gdi_test::ColorBitmap(shape[0], shape[1]));
            targets.push_back({std::move(canvas),
                               {shape[0], shape[1], shape[2] != 0, std::vector<std::uint32_t>(std::size_t(shape[0] * shape[1]), 0)}});
        }
        for (int step = 0; step < 60; ++step) {
            Target& dest = targets[std::size_t(pick(3))];
            const int kind = pick(10);
            // Now and then about the whole surface, so that transfers wait on
            // transfers: a copy of a target composed on and copied back.
            const bool whole = pick(3) == 0;
            const int x = whole ? pick(9) - 4 : pick(dest.model.width + 8) - 4;
            const int y = whole ? pick(5) - 2 : pick(dest.model.height + 4) - 2;
            const int cx = whole ? dest.model.width + pick(6) : pick(dest.model.width + 6);
            const int cy = whole ? dest.model.height + pick(4) : pick(4) + 1;
            const COLORREF color = palette[std::size_t(pick(int(palette.size())))];
            if (kind == 9 && pick(3) == 0) {
                // Deleted and made again: its memory is recycled, what reads
                // it is done first, and the new one is black.
                gdi_test::Model& model = dest.model;
                dest.owned.reset();
                if (!model.mono && pick(2) == 0) {
                    // Or a picture whose rows repeat, which share their pixels.
                    model.pixels = RepeatingRows(model.width, model.height, 1 + pick(4));
                    dest.owned = std::make_unique<Canvas>(
                        gdi_test::UniqueBitmap(CreateBitmap(model.width, model.height, 1, 32, model.pixels.data())));
                } else {
                    dest.owned = std::make_unique<Canvas>(model.mono ? gdi_test::MonoBitmap(model.width, model.height)
                                                                     : gdi_test::ColorBitmap(model.width, model.height));
                    std::fill(model.pixels.begin(), model.pixels.end(), 0u);
                }
            } else if (kind < 4) {
                // Often whole rows, so that rows become runs again.
                const RECT rect = kind < 2 ? RECT{0, y, dest.model.width, y + cy} : RECT{x, y, x + cx, y + cy};
                Fill(dest.canvas(), rect, color);
                const std::uint32_t pixel = dest.canvas().pixels().Encode(color);
                for (int py = std::max<int>(rect.top, 0); py < std::min<int>(rect.bottom, dest.model.height); ++py)
                    for (int px = std::max<int>(rect.left, 0); px < std::min<int>(rect.right, dest.model.width); ++px)
                        dest.model.at(px, py) = pixel;
            } else if (kind == 4) {
                SetPixel(dest.canvas().dc(), x, y, color);
                if (x >= 0 && y >= 0 && x < dest.model.width && y < dest.model.height)
                    dest.model.at(x, y) = dest.canvas().pixels().Encode(color);
            } else {
                Target& source = targets[std::size_t(pick(3))];
                const DWORD rop = rops[std::size_t(pick(4))];
                const int sx = whole ? pick(9) - 4 : pick(source.model.width + 8) - 4;
                const int sy = whole ? pick(5) - 2 : pick(source.model.height + 4) - 2;
                const COLORREF bk = palette[std::size_t(pick(int(palette.size())))];
                const COLORREF text = palette[std::size_t(pick(int(palette.size())))];
                SetBkColor(source.canvas().dc(), bk);
                SetBkColor(dest.canvas().dc(), bk);
                SetTextColor(dest.canvas().dc(), text);
                ASSERT_TRUE(BitBlt(dest.canvas().dc(), x, y, cx, cy, source.canvas().dc(), sx, sy, rop));
                gdi_test::ModelBlit(dest.model, {x, y, x + cx, y + cy}, source.model, sx, sy, rop, bk, text);
            }
            if (rarely && pick(8) != 0)
                continue;
            Target& looked = rarely ? targets[std::size_t(pick(3))] : dest;
            const int firstRow = rarely ? pick(looked.model.height) : 0;
            for (int py = firstRow; py < looked.model.height; ++py) {
                (looked.canvas().pixels().Runs(py) ? runRows : pixelRows) += 1;
                for (int px = 0; px < looked.model.width; ++px)
                    ASSERT_EQ(looked.canvas().pixels().Color(px, py), plat::ToColorref(looked.model.at(px, py)))
                        << "step " << step << " kind " << kind << " at " << px << "," << py;
            }
        }
        for (Target& target : targets)
            for (int py = 0; py < target.model.height; ++py)
                for (int px = 0; px < target.model.width; ++px)
                    ASSERT_EQ(target.canvas().pixels().Color(px, py), plat::ToColorref(target.model.at(px, py)))
                        << "at the end, at " << px << "," << py;
    }
    EXPECT_GT(runRows, 100) << "rows of runs were met";
    EXPECT_GT(pixelRows, 100) << "rows of pixels were met";
}
