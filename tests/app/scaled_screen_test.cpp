// The whole program on large screens and screens that change: it works on the
// logical screen, and clicks at the real places of its controls reach them.
#include <gtest/gtest.h>

#include <vector>

#include "catalogue/catalog_dialog.h"
#include "resources/resource.h"
#include "simulation/gas_dialog.h"
#include "tests/app/program_run.h"

namespace {

// Where the real screen shows the middle of a logical point.
POINT Real(const plat::MemoryDisplay& display, POINT logical)
{
    // Adding half a scale lands in the middle of the block of real pixels that shows one logical
    // pixel. At scale 2 the logical x 10 becomes the origin plus 21, at scale 4 the origin plus
    // 42; at scale 1 the half is 0.
    const plat::ScreenView& view = display.View();
    return {view.Origin().x + logical.x * view.Scale() + view.Scale() / 2,
            view.Origin().y + logical.y * view.Scale() + view.Scale() / 2};
}

// The right end of the speed control, as a logical screen point for Real to convert. Three pixels
// in from the right edge stays on the control, since a RECT's right is already one past it.
POINT RightArrow(CWnd& dialog)
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, IDC_SPEED), &rc);
    return {rc.right - 3, (rc.top + rc.bottom) / 2};
}

// Compares a single pixel, so the point must lie on the part of the logical screen that the real
// screen shows: the row is indexed without a range check.
void ExpectShownAsDrawn(const plat::MemoryDisplay& display, POINT logical)
{
    const POINT real = Real(display, logical);
    EXPECT_EQ(display.ShownPixels().Row(real.y)[real.x], display.ScreenPixels().Row(logical.y)[logical.x])
        << logical.x << "," << logical.y;
}

TEST(ScaledScreen, AtScaleTwoEveryControlAnswersAClickAtItsRealPlace)
{
    ProgramRun run({3840, 2160}, 2);
    // 3840 / 2 and 2160 / 2: the program must see the logical screen, not the real one. A failure
    // here leaves the test before any step is queued.
    ASSERT_EQ(::GetSystemMetrics(SM_CXSCREEN), 1920);
    ASSERT_EQ(::GetSystemMetrics(SM_CYSCREEN), 1080);
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        RECT rc{};
        dialog.GetClientRect(&rc);
        EXPECT_EQ(rc.right, 375) << "the dialog's size on the logical screen";
        run.display.Click(Real(run.display, RightArrow(dialog)));
    });
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        // The gauge opens at 3, so a single click on the arrow gives 4. A click at unconverted
        // coordinates would miss the arrow and leave it at 3.
        EXPECT_EQ(static_cast<CGasDialog&>(dialog).m_gaugeTemperature.GetPos(), 4) << "one speed level up";
        ExpectShownAsDrawn(run.display, CentreOf(dialog, IDC_SPEED));
        run.display.Click(Real(run.display, run.CornerButton()));
    });
    run.script.On(Screen::Catalogue, [&](CDialog& dialog) {
        // Tile ids run on from IDC_TILE_FIRST, so an offset of 7 is the eighth tile.
        run.display.Click(Real(run.display, CentreOf(dialog, IDC_TILE_FIRST + 7))).Pause(100);
    });
    run.script.On(Screen::Catalogue, [&](CDialog& dialog) {
        // With a start position of 0, rfind can match only at the very beginning, so the result is
        // 0 for a text that begins this way and npos for any other.
        EXPECT_EQ(TextOf(dialog, IDC_DESCRIPTION).rfind("Tourbelin\r\n", 0), 0u) << "tile 8's description";
        run.display.Click(Real(run.display, CentreOf(dialog, IDC_RETOUR)));
    });
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.Key(VK_ESCAPE); });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.script.Visits(), (std::vector<Screen>{Screen::Simulation, Screen::Catalogue, Screen::Simulation}));
}

// A projector plugged in or taken away: the program keeps its logical screen
// and goes on, shown centred at the largest scale that fits.
TEST(ScaledScreen, ANewResolutionWhileEachScreenShowsKeepsTheProgramGoing)
{
    ProgramRun run({1920, 1080}, 1);
    // The logical screen was fixed at 1920 by 1080 when the run began; 3840 / 1920 and 2160 / 1080
    // both give 2, the scale expected next.
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.ChangeResolution({3840, 2160}).Pause(100); });
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        EXPECT_EQ(run.display.View().Scale(), 2);
        ExpectShownAsDrawn(run.display, CentreOf(dialog, IDC_COUNT));
        run.display.Click(Real(run.display, run.CornerButton()));
    });
    // Now the real screen is smaller than the logical one. The scale stops at 1, so only part of
    // the logical screen shows, and the tile and Retour used below must lie in that part.
    run.script.On(Screen::Catalogue, [&](CDialog&) { run.display.ChangeResolution({1280, 720}).Pause(100); });
    run.script.On(Screen::Catalogue, [&](CDialog& dialog) {
        EXPECT_EQ(run.display.View().Scale(), 1);
        EXPECT_EQ(::GetSystemMetrics(SM_CXSCREEN), 1920) << "the logical screen stays";
        ExpectShownAsDrawn(run.display, CentreOf(dialog, IDC_TILE_FIRST));
        run.display.Click(Real(run.display, CentreOf(dialog, IDC_RETOUR)));
    });
    // 7680 / 1920 and 4320 / 1080 give 4.
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.ChangeResolution({7680, 4320}).Pause(100); });
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        EXPECT_EQ(run.display.View().Scale(), 4);
        run.display.Click(Real(run.display, RightArrow(dialog))).Pause(100);
    });
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        // This is the simulation made after the catalogue, starting again from 3, so 4 is the work
        // of the click at scale 4 alone.
        EXPECT_EQ(static_cast<CGasDialog&>(dialog).m_gaugeTemperature.GetPos(), 4);
        run.display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.script.Visits(), (std::vector<Screen>{Screen::Simulation, Screen::Catalogue, Screen::Simulation}));
}

TEST(ScaledScreen, AtScaleOneTheRealScreenShowsExactlyWhatTheProgramDrew)
{
    ProgramRun run({1280, 800}, 1);
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.Pause(600); });
    run.script.On(Screen::Simulation, [&](CDialog&) {
        const plat::Surface& drawn = run.display.ScreenPixels();
        const plat::Surface& shown = run.display.ShownPixels();
        // std::equal below reads as many pixels from the shown row as the drawn row has, so the
        // widths must agree first. A failed ASSERT leaves only this step: Escape is not sent, and
        // the run goes on to the limit set in ProgramRun.
        ASSERT_EQ(shown.Width(), drawn.Width());
        for (int y = 0; y < drawn.Height(); ++y)
            ASSERT_TRUE(std::equal(drawn.Row(y), drawn.Row(y) + drawn.Width(), shown.Row(y))) << "row " << y;
        run.display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(run.Run(), 0);
}

// The task bar names the screen that shows and carries the program's icon.
TEST(ScaledScreen, TheDesktopWindowTakesTheTitleAndIconOfTheDialogThatShows)
{
    ProgramRun run;
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.Pause(100); });
    run.script.On(Screen::Simulation, [&](CDialog&) {
        EXPECT_EQ(run.display.Title(), "Tourbelin V:1.00");
        EXPECT_EQ(run.display.IconWidth(), 32);
        ASSERT_EQ(run.display.IconPixels().size(), 32u * 32u);
        // The top byte of a pixel is its alpha: 0xFF102030 counts as opaque, 0x00102030 does not.
        // At least one opaque pixel proves the icon is not blank.
        const auto opaque = std::count_if(run.display.IconPixels().begin(), run.display.IconPixels().end(),
                                          [](std::uint32_t pixel) { return (pixel >> 24) == 0xFF; });
        EXPECT_GT(opaque, 0);
        // ClickCorner sends logical coordinates unconverted, which fits here because the default
        // screen is shown at scale 1.
        run.ClickCorner();
    });
    run.script.On(Screen::Catalogue, [&](CDialog&) { run.display.Pause(100); });
    run.script.On(Screen::Catalogue, [&](CDialog&) {
        EXPECT_EQ(run.display.Title(), "Simulations");
        EXPECT_EQ(run.display.IconWidth(), 32) << "the program's icon stays";
        run.display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(run.Run(), 0);
}

}  // namespace
