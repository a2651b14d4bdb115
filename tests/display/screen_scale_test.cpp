// The logical screen on the real one: where each logical pixel shows, where a
// real position lands, and what a new resolution keeps.
#include "platform/display/screen_scale.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/display/memory_display.h"

namespace {

using plat::ScreenView;

TEST(ScreenView, ANewResolutionKeepsTheLogicalScreenCentredAtTheLargestScaleThatFits)
{
    struct Case {
        SIZE real;
        int scale;
        POINT origin;
    };
    const Case cases[] = {
        {{3840, 2160}, 2, {0, 0}},      {{1920, 1080}, 1, {0, 0}},     {{7680, 4320}, 4, {0, 0}},
        {{4096, 2160}, 2, {128, 0}},    {{3840, 2400}, 2, {0, 120}},   {{5760, 3240}, 3, {0, 0}},
        // Smaller than the logical screen: its middle shows, unscaled.
        {{1280, 720}, 1, {-320, -180}}, {{1919, 1080}, 1, {0, 0}},
    };
    for (const Case& c : cases) {
        ScreenView view({1920, 1080}, {3840, 2160}, 2);
        view.Refit(c.real);
        EXPECT_EQ(view.Scale(), c.scale) << c.real.cx << "x" << c.real.cy;
        EXPECT_EQ(view.Origin().x, c.origin.x) << c.real.cx << "x" << c.real.cy;
        EXPECT_EQ(view.Origin().y, c.origin.y) << c.real.cx << "x" << c.real.cy;
        EXPECT_EQ(view.Logical().cx, 1920);
    }
}

TEST(ScreenView, RealPositionsLandOnTheLogicalPixelTheyShow)
{
    // k = 3, centred with a border of 5 pixels at the left and 2 at the top.
    const ScreenView view({100, 50}, {310, 154}, 3);
    ASSERT_EQ(view.Origin().x, 5);
    ASSERT_EQ(view.Origin().y, 2);
    struct Case {
        POINT real;
        POINT logical;
    };
    const Case cases[] = {
        {{5, 2}, {0, 0}},     {{7, 4}, {0, 0}},    {{8, 5}, {1, 1}},       {{304, 151}, {99, 49}},
        // Over the border: outside the logical screen, never on its edge pixels.
        {{4, 1}, {-1, -1}}, {{0, 0}, {-2, -1}}, {{305, 152}, {100, 50}}, {{309, 153}, {101, 50}},
    };
    for (const Case& c : cases) {
        const POINT logical = view.ToLogical(c.real);
        EXPECT_EQ(logical.x, c.logical.x) << c.real.x << "," << c.real.y;
        EXPECT_EQ(logical.y, c.logical.y) << c.real.x << "," << c.real.y;
    }
    const RECT real = view.ToReal({1, 1, 3, 2});
    EXPECT_EQ(real.left, 8);
    EXPECT_EQ(real.top, 5);
    EXPECT_EQ(real.right, 14);
    EXPECT_EQ(real.bottom, 8);
    EXPECT_EQ(view.Border().size(), 4u);
}

// Every real pixel of a shown area is its logical pixel of the source; nothing
// around it is touched, whether the picture is scaled up, centred or cut,
// wherever the source lies on the logical screen, and wherever a row starts
// against the cache lines that scales 1 and 2 write whole.
TEST(ScreenView, AShownAreaShowsEachLogicalPixelAsABlockAndTouchesNothingElse)
{
    constexpr std::uint32_t kUntouched = 0xABCDEF;
    struct Case {
        SIZE real;
        int scale;
        POINT origin;  // of the source on the logical screen
        SIZE picture = {4, 3};
    };
    const Case cases[] = {
        {{13, 10}, 3, {0, 0}}, {{4, 3}, 1, {0, 0}},  {{2, 2}, 1, {0, 0}},  {{9, 7}, 2, {0, 0}},
        {{9, 7}, 2, {1, 1}},   {{13, 10}, 3, {-2, 1}}, {{8, 6}, 2, {2, -1}}, {{4, 3}, 1, {3, 2}},
        // Whole at the sides, with the blocks cut at the bottom, then at both ends.
        {{8, 5}, 2, {0, 0}},   {{8, 3}, 2, {0, 0}},
        // Rows of several lines, starting on a line and off it.
        {{80, 6}, 2, {0, 0}, {40, 3}}, {{80, 6}, 2, {3, 0}, {40, 3}}, {{86, 7}, 2, {0, 0}, {43, 3}},
        {{40, 4}, 1, {0, 0}, {40, 4}}, {{43, 4}, 1, {2, 0}, {43, 4}},
        // Rows more than two pages apart, asked for in bursts, over several bursts.
        {{2600, 90}, 2, {1, 0}, {1300, 45}}, {{2200, 70}, 1, {0, 1}, {2200, 70}},
    };
    for (const Case& c : cases) {
        plat::Surface source(c.picture.cx, c.picture.cy, plat::PixelFormat::Xrgb32);
        for (int y = 0; y < source.Height(); ++y)
            for (int x = 0; x < source.Width(); ++x)
                source.Row(y)[x] = std::uint32_t(0x100 * (y + 1) + x + 1);
        std::vector<std::uint32_t> scratch(std::size_t(c.picture.cx));
        ScreenView view(c.picture, c.real, c.scale);
        plat::Surface real(c.real.cx, c.real.cy, plat::PixelFormat::Xrgb32);
        for (int y = 0; y < real.Height(); ++y)
            std::fill(real.Row(y), real.Row(y) + real.Width(), kUntouched);
        const RECT area{1, 1, c.picture.cx, c.picture.cy};
        view.Show(source, c.origin, area, real.RowsAsPixels(0, real.Height()), std::size_t(real.Width()) * 4, scratch.data());
        for (int y = 0; y < real.Height(); ++y)
            for (int x = 0; x < real.Width(); ++x) {
                const POINT at = view.ToLogical({x, y});
                const POINT from{at.x - c.origin.x, at.y - c.origin.y};
                const bool shown = at.x >= area.left && at.x < area.right && at.y >= area.top &&
                                   at.y < area.bottom && source.Contains(from.x, from.y);
                EXPECT_EQ(real.Row(y)[x], shown ? source.Row(from.y)[from.x] : kUntouched)
                    << c.real.cx << "x" << c.real.cy << " from " << c.origin.x << "," << c.origin.y << " at " << x
                    << "," << y;
            }
    }
}

TEST(MemoryDisplay, ShowsTheLogicalScreenScaledAndMapsScriptedPositionsDown)
{
    plat::MemoryDisplay display({3840, 2160}, 2);
    EXPECT_EQ(display.ScreenSize().cx, 1920);
    EXPECT_EQ(display.ScreenSize().cy, 1080);
    plat::Surface window(1920, 1080, plat::PixelFormat::Xrgb32);
    window.Row(540)[960] = 0x123456;
    EXPECT_TRUE(display.BeginFrame()) << "the first frame shows the whole screen";
    const RECT changed{960, 540, 961, 541};
    display.Show(window, {0, 0}, changed);
    display.Present({&changed, 1});
    for (const POINT p : {POINT{1920, 1080}, POINT{1921, 1081}})
        EXPECT_EQ(display.ShownPixels().Row(p.y)[p.x], 0x123456u);
    EXPECT_EQ(display.ShownPixels().Row(1082)[1920], 0u);
    EXPECT_FALSE(display.BeginFrame());

    const auto wait = [&display] {
        std::vector<plat::InputEvent> events;
        display.Wait(std::nullopt, events);
        return events;
    };
    display.BeginBatch().Click({1921, 1081}).ChangeResolution({1280, 720}).BeginBatch().Click({640, 360}).EndBatch();
    const std::vector<plat::InputEvent> first = wait();
    ASSERT_EQ(first.size(), 3u);
    EXPECT_EQ(first[1].point.x, 960);
    EXPECT_EQ(first[1].point.y, 540);
    EXPECT_TRUE(wait().empty()) << "the new resolution";
    EXPECT_EQ(display.ShownPixels().Width(), 1280);
    EXPECT_EQ(display.ShownPixels().Row(360)[640], 0u) << "a new real screen starts black";
    ASSERT_TRUE(display.BeginFrame()) << "the picture is lost: the window system shows it whole";
    const RECT all = window.Bounds();
    display.Show(window, {0, 0}, all);
    display.Present({&all, 1});
    EXPECT_EQ(display.ShownPixels().Row(360)[640], 0x123456u) << "shown again, centred";
    const std::vector<plat::InputEvent> second = wait();
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[1].point.x, 960);
    EXPECT_EQ(second[1].point.y, 540);
}

}  // namespace
