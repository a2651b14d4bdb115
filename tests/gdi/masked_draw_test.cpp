// A picture drawn through its mask on a scratch copy of the target's area and
// copied back, as the program's masked draw does it: the target and the
// scratch copy show what the transfers one by one give, whether the drawing
// layer does the draw on the target itself (the scratch rows then never
// worked out) or, when something came between, transfer by transfer.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <functional>
#include <span>
#include <vector>

#include "tests/gdi/gdi_fixture.h"
#include "tests/gdi/pixel_model.h"

using gdi_test::Canvas;
using gdi_test::Model;

namespace {

constexpr int kWidth = 120;
constexpr int kHeight = 100;
constexpr COLORREF kClear = RGB(0, 128, 128);  // the picture's see-through colour
constexpr COLORREF kGround = RGB(203, 189, 167);

// A canvas with its model, drawn on together.
struct Drawn {
    Canvas canvas;
    Model model;

    Drawn(int width, int height, bool mono)
        : canvas(mono ? Canvas::Mono(width, height) : Canvas::Color(width, height)),
          model{width, height, mono, std::vector<std::uint32_t>(std::size_t(width) * std::size_t(height), 0)}
    {
    }

    void Pixel(int x, int y, COLORREF color)
    {
        SetPixel(canvas.dc(), x, y, color);
        model.at(x, y) = canvas.pixels().Encode(color);
    }
    void Fill(COLORREF color)
    {
        canvas.Fill(color);
        std::fill(model.pixels.begin(), model.pixels.end(), canvas.pixels().Encode(color));
    }
};

void Blit(Drawn& dest, int x, int y, int cx, int cy, const Drawn& source, int sx, int sy, DWORD rop)
{
    const COLORREF bk = GetBkColor(dest.canvas.dc());
    ASSERT_TRUE(BitBlt(dest.canvas.dc(), x, y, cx, cy, source.canvas.dc(), sx, sy, rop));
    gdi_test::ModelBlit(dest.model, {x, y, x + cx, y + cy}, source.model, sx, sy, rop,
                        source.model.mono ? bk : GetBkColor(source.canvas.dc()), GetTextColor(dest.canvas.dc()));
}

void ExpectModel(const Drawn& drawn, const char* what)
{
    for (int y = 0; y < drawn.model.height; ++y)
        for (int x = 0; x < drawn.model.width; ++x)
            ASSERT_EQ(drawn.canvas.at(x, y), plat::ToColorref(drawn.model.at(x, y))) << what << " at " << x << "," << y;
}

struct Case {
    const char* name;
    bool targetOfPixels;  // else a plain fill, kept as runs
    bool maskOfManyRuns;  // else a frame of see-through pixels around the picture
    int x;                // where on the target the picture goes
    int y;
    COLORREF text;  // the scratch DC's text colour, what the mask's 0 bits become
    // Done between the masked draw on the scratch copy and the copy back.
    std::function<void(Drawn& target, Drawn& scratch, Drawn& picture)> between;
    int backX;  // where the scratch copy goes back to, from the picture's place
    bool drawnOnTarget;
    // Done on the target after the copy back, before either is read.
    std::function<void(Drawn& target)> after = [](Drawn&) {};
};

}  // namespace

TEST(MaskedDrawOnScratch, GivesWhatEachTransferGives)
{
    const auto nothing = [](Drawn&, Drawn&, Drawn&) {};
    const Case cases[] = {
        {"plain target", false, false, 10, 20, RGB(0, 0, 0), nothing, 0, true},
        {"target of pixels", true, false, 10, 20, RGB(0, 0, 0), nothing, 0, true},
        {"partly off the target's left and top", false, false, -30, -25, RGB(0, 0, 0), nothing, 0, true},
        {"partly off its right and bottom", true, false, 60, 70, RGB(0, 0, 0), nothing, 0, true},
        {"mask rows of many runs", true, true, 10, 20, RGB(0, 0, 0), nothing, 0, true},
        {"mask's 0 bits made red", true, false, 10, 20, RGB(200, 0, 0), nothing, 0, true},
        {"scratch drawn on first", true, false, 10, 20, RGB(0, 0, 0),
         [](Drawn&, Drawn& scratch, Drawn&) { scratch.Pixel(50, 40, RGB(1, 2, 3)); }, 0, false},
        {"picture changed first", true, false, 10, 20, RGB(0, 0, 0),
         [](Drawn&, Drawn&, Drawn& picture) { picture.Pixel(50, 40, RGB(1, 2, 3)); }, 0, false},
        {"target changed first", true, false, 10, 20, RGB(0, 0, 0),
         [](Drawn& target, Drawn&, Drawn&) { target.Pixel(60, 60, RGB(1, 2, 3)); }, 0, false},
        {"copied back elsewhere", true, false, 10, 20, RGB(0, 0, 0), nothing, 7, false},
        {"target drawn on after", true, false, 10, 20, RGB(0, 0, 0), nothing, 0, true,
         [](Drawn& target) {
             target.Pixel(60, 60, RGB(1, 2, 3));
             target.Fill(RGB(9, 8, 7));
         }},
        {"target partly off, filled after", false, false, -30, -25, RGB(0, 0, 0), nothing, 0, true,
         [](Drawn& target) { target.Fill(RGB(9, 8, 7)); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Drawn target(150, 130, false);
        target.Fill(kGround);
        if (c.targetOfPixels)
            for (int y = 0; y < 130; y += 3)
                for (int x = y % 7; x < 150; x += 5)
                    target.Pixel(x, y, RGB(x, y, 90));

        // A picture framed by its see-through colour, with holes in it when
        // the mask is to be many runs a row.
        Drawn picture(kWidth, kHeight, false);
        picture.Fill(kClear);
        for (int y = 8; y < kHeight - 8; ++y)
            for (int x = 12 + y % 5; x < kWidth - 12; ++x)
                if (!c.maskOfManyRuns || (x / 3 + y) % 4 != 0)
                    picture.Pixel(x, y, RGB(x * 2, 255 - y, (x * y) % 256));
        Drawn mask(kWidth, kHeight, true);
        SetBkColor(picture.canvas.dc(), kClear);
        Blit(mask, 0, 0, kWidth, kHeight, picture, 0, 0, SRCCOPY);

        Drawn scratch(kWidth, kHeight, false);
        Blit(scratch, 0, 0, kWidth, kHeight, target, c.x, c.y, SRCCOPY);
        SetBkColor(scratch.canvas.dc(), RGB(255, 255, 255));
        SetTextColor(scratch.canvas.dc(), c.text);
        Blit(scratch, 0, 0, kWidth, kHeight, picture, 0, 0, SRCINVERT);
        Blit(scratch, 0, 0, kWidth, kHeight, mask, 0, 0, SRCAND);
        Blit(scratch, 0, 0, kWidth, kHeight, picture, 0, 0, SRCINVERT);
        c.between(target, scratch, picture);
        Blit(target, c.x + c.backX, c.y, kWidth, kHeight, scratch, 0, 0, SRCCOPY);

        const std::span<const plat::PendingTransfer> waiting = target.canvas.pixels().Waiting();
        const bool readsScratch = std::any_of(waiting.begin(), waiting.end(), [&](const plat::PendingTransfer& t) {
            return t.source == &scratch.canvas.pixels();
        });
        EXPECT_EQ(!waiting.empty() && !readsScratch, c.drawnOnTarget) << waiting.size() << " transfers waiting";
        c.after(target);
        ExpectModel(target, "target");
        ExpectModel(scratch, "scratch");
    }
}
