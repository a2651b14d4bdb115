// The whole program on the memory display: the real InitInstance, its
// backdrop and the two screens in turn.
#include "app/simulation_app.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "backdrop/backdrop_wnd.h"
#include "catalogue/catalog_dialog.h"
#include "resources/resource.h"
#include "simulation/gas_dialog.h"
#include "tests/app/program_run.h"

namespace {

// Deriving from ProgramRun lets the test bodies use script, display and ClickCorner directly.
// GoogleTest builds a new fixture for each test, so each starts a new program and the destructor
// removes its backdrop. The using declaration is needed because testing::Test has a Run of its
// own, and the plain name would be ambiguous.
class ScreenCycleTest : public ::testing::Test, protected ProgramRun {
protected:
    using ProgramRun::Run;
};

}  // namespace

TEST_F(ScreenCycleTest, TerminerEndsTheProgramWithoutShowingTheCatalogue)
{
    // IDCANCEL is the id of the Terminer button.
    script.On(Screen::Simulation, [&](CDialog& dialog) { display.Click(CentreOf(dialog, IDCANCEL)); });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script.Visits(), std::vector<Screen>{Screen::Simulation});
    EXPECT_EQ(AfxGetMainWnd(), nullptr);
}

TEST_F(ScreenCycleTest, EscapeInTheCatalogueEndsTheProgram)
{
    script.On(Screen::Simulation, [&](CDialog&) { ClickCorner(); });
    script.On(Screen::Catalogue, [&](CDialog&) { display.Key(VK_ESCAPE); });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script.Visits(), (std::vector<Screen>{Screen::Simulation, Screen::Catalogue}));
}

// Each screen's loop runs normally although the one before it left a quit
// request behind: the catalogue opens on the overview and stays until told.
TEST_F(ScreenCycleTest, ARoundTripBringsAFreshSimulation)
{
    script.On(Screen::Simulation, [&](CDialog& dialog) {
        // The click drops the selection the box opens with and End puts the caret last, so three
        // Backspaces remove the three digits of "200" before "50" is typed.
        display.Click(CentreOf(dialog, IDC_COUNT)).Key(VK_END).Key(VK_BACK).Key(VK_BACK).Key(VK_BACK).Type("50");
        const RECT rcSpeed = [&] {
            RECT rc{};
            ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, IDC_SPEED), &rc);
            return rc;
        }();
        // The pause lets the typed count take effect and the hits field fill; the next step reads
        // both.
        display.Click({rcSpeed.right - 3, (rcSpeed.top + rcSpeed.bottom) / 2}).Pause(5500);
    });
    script.On(Screen::Simulation, [&](CDialog& dialog) {
        // The cast is unchecked and relies on the script passing the gas dialog to steps queued
        // for Screen::Simulation.
        auto& gas = static_cast<CGasDialog&>(dialog);
        EXPECT_EQ(gas.m_particles.GetCount(), 50);
        EXPECT_EQ(gas.m_gaugeTemperature.GetPos(), 4);
        EXPECT_NE(TextOf(gas, IDC_HITS), "");
        ClickCorner();
    });
    script.On(Screen::Catalogue, [&](CDialog& dialog) {
        // A quit request left by the simulation would close the catalogue during this second; the
        // step after it would then never run, and Run would report an unfinished script.
        display.Pause(1000);
        EXPECT_NE(TextOf(dialog, IDC_DESCRIPTION), "") << "the overview";
    });
    script.On(Screen::Catalogue, [&](CDialog& dialog) { display.Click(CentreOf(dialog, IDC_RETOUR)); });
    script.On(Screen::Simulation, [&](CDialog& dialog) {
        auto& gas = static_cast<CGasDialog&>(dialog);
        // Each value differs from what the first simulation ended with: 200 against 50, 3 against
        // 4, and an empty hits field against a filled one. A dialog that kept its state would fail
        // here.
        EXPECT_EQ(gas.m_particles.GetCount(), 200);
        EXPECT_EQ(gas.m_gaugeTemperature.GetPos(), 3);
        EXPECT_EQ(gas.m_gaugePressure.GetPos(), 600);
        EXPECT_EQ(TextOf(gas, IDC_HITS), "");
        EXPECT_EQ(TextOf(gas, IDC_COUNT), "200");
        display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script.Visits(), (std::vector<Screen>{Screen::Simulation, Screen::Catalogue, Screen::Simulation}));
}

TEST_F(ScreenCycleTest, TheCornerButtonAlsoEndsTheCatalogue)
{
    script.On(Screen::Simulation, [&](CDialog&) { ClickCorner(); });
    script.On(Screen::Catalogue, [&](CDialog&) { ClickCorner(); });
    script.On(Screen::Simulation, [&](CDialog& dialog) { display.Click(CentreOf(dialog, IDCANCEL)); });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script.Visits(), (std::vector<Screen>{Screen::Simulation, Screen::Catalogue, Screen::Simulation}));
}

// Nothing of a screen outlives it: after the first round trip every kind of
// handle stays at its count however many trips follow.
TEST_F(ScreenCycleTest, HundredRoundTripsLeaveTheLiveHandlesAsAfterTheFirst)
{
    constexpr int kTrips = 100;
    // The steps fill these by reference while Run is going on, so they must live until it returns.
    std::vector<std::size_t> afterFirst;
    std::vector<std::size_t> afterLast;
    // The kinds are listed in a fixed order, so comparing two results compares the handles kind by
    // kind.
    const auto counts = [] {
        std::vector<std::size_t> n;
        for (const auto kind : {plat::HandleKind::Window, plat::HandleKind::DC, plat::HandleKind::Bitmap,
                                plat::HandleKind::Brush, plat::HandleKind::Pen, plat::HandleKind::Font,
                                plat::HandleKind::Icon})
            n.push_back(plat::LiveHandleCount(kind));
        return n;
    };
    for (int nTrip = 1; nTrip <= kTrips; ++nTrip) {
        // nTrip is captured by value because the steps run inside Run, long after this loop has
        // ended. The first count is taken as the second simulation shows, when one round trip is
        // complete.
        script.On(Screen::Simulation, [&, nTrip](CDialog&) {
            if (nTrip == 2)
                afterFirst = counts();
            ClickCorner();
        });
        script.On(Screen::Catalogue, [&](CDialog& dialog) {
            display.Click(CentreOf(dialog, IDC_TILE_FIRST + 7)).Pause(50).Click(CentreOf(dialog, IDC_RETOUR));
        });
    }
    script.On(Screen::Simulation, [&](CDialog&) {
        // Taken on a simulation screen like the first count, so the windows and drawing objects of
        // the open screen weigh equally in both.
        afterLast = counts();
        display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Run(), 0);
    // Two screens for each of 100 trips plus the last simulation make 201 visits.
    EXPECT_EQ(script.Visits().size(), size_t(2 * kTrips + 1));
    EXPECT_EQ(afterLast, afterFirst);
}

// Input that a busy machine hands over in one batch behaves as the same input
// spread over time: each click switches once, whatever follows it.
TEST(ScreenCycleBursts, EachBurstEndsOnItsScreenWithTheProgramRunning)
{
    // Where the burst clicks; the catalogue opens at the same place every time.
    struct Places {
        POINT corner;
        POINT retour;
        POINT tile8;
    };
    struct Burst {
        const char* name;
        Screen start;
        std::function<void(plat::MemoryDisplay&, const Places&)> send;
        std::vector<Screen> visits;  // from the start screen on
        const char* paneStart;       // how the catalogue's pane begins at the end, if it matters
    };
    // In each row the last visit is where the burst must settle. Three corner clicks, for example,
    // switch three times: simulation to catalogue, back, and to the catalogue again, which makes
    // four visits counting the start.
    const Burst bursts[] = {
        {"a click on the corner button, then a move", Screen::Simulation,
         [](plat::MemoryDisplay& d, const Places& p) { d.Click(p.corner).MoveMouse({p.corner.x + 3, p.corner.y + 3}); },
         {Screen::Simulation, Screen::Catalogue}, nullptr},
        {"three clicks on the corner button", Screen::Simulation,
         [](plat::MemoryDisplay& d, const Places& p) { d.Click(p.corner).Click(p.corner).Click(p.corner); },
         {Screen::Simulation, Screen::Catalogue, Screen::Simulation, Screen::Catalogue}, nullptr},
        {"two clicks on Retour, the second on the backdrop", Screen::Catalogue,
         [](plat::MemoryDisplay& d, const Places& p) { d.Click(p.retour).Click(p.retour); },
         {Screen::Catalogue, Screen::Simulation}, nullptr},
        {"a click on the corner button, then one on tile 8", Screen::Simulation,
         [](plat::MemoryDisplay& d, const Places& p) { d.Click(p.corner).Click(p.tile8); },
         {Screen::Simulation, Screen::Catalogue}, "Tourbelin\r\n"},
        {"a click on Retour, then a move", Screen::Catalogue,
         [](plat::MemoryDisplay& d, const Places& p) { d.Click(p.retour).MoveMouse({p.retour.x - 40, p.retour.y - 40}); },
         {Screen::Catalogue, Screen::Simulation}, nullptr},
    };
    for (const Burst& burst : bursts) {
        SCOPED_TRACE(burst.name);
        ProgramRun run;
        // Filled in by the first two steps and read by the burst step. The points must be known
        // beforehand, because a burst is sent whole and may click on a screen that is not open
        // yet.
        Places places{};
        // The way to the start screen goes through the catalogue once, to learn its places.
        run.script.On(Screen::Simulation, [&](CDialog&) {
            places.corner = run.CornerButton();
            run.ClickCorner();
        });
        run.script.On(Screen::Catalogue, [&](CDialog& dialog) {
            places.retour = CentreOf(dialog, IDC_RETOUR);
            places.tile8 = CentreOf(dialog, IDC_TILE_FIRST + 7);
            // A burst that starts on the simulation needs one more switch to get back there; one
            // that starts on the catalogue is already in place.
            if (burst.start == Screen::Simulation)
                run.display.Click(places.retour);
        });
        run.script.On(burst.start, [&](CDialog&) {
            run.display.BeginBatch();
            burst.send(run.display, places);
            run.display.EndBatch();
        });
        const Screen end = burst.visits.back();
        run.script.On(end, [&](CDialog& dialog) {
            if (burst.paneStart) {
                EXPECT_EQ(TextOf(dialog, IDC_DESCRIPTION).rfind(burst.paneStart, 0), 0u);
            }
            run.display.Pause(500);
        });
        // Still up after the pause: Escape ends it.
        run.script.On(end, [&](CDialog&) { run.display.Key(VK_ESCAPE); });
        EXPECT_EQ(run.Run(), 0);
        std::vector<Screen> visits = run.script.Visits();
        // Drops the visits made on the way to the start screen. For a simulation start these are
        // the first simulation and the catalogue, so 2; for a catalogue start only the simulation,
        // so 1. Two clicks on Retour, for example, record simulation, catalogue, simulation, and
        // the last two are compared.
        const std::size_t nBefore = burst.start == Screen::Simulation ? 2 : 1;
        // Erasing more visits than were recorded would be undefined, so a run that ended early
        // stops here.
        ASSERT_GE(visits.size(), nBefore);
        visits.erase(visits.begin(), visits.begin() + std::ptrdiff_t(nBefore));
        EXPECT_EQ(visits, burst.visits);
    }
}

TEST_F(ScreenCycleTest, EscapeTwiceInOneBatchInTheCatalogueEndsTheProgramAsOnceDoes)
{
    script.On(Screen::Simulation, [&](CDialog&) { ClickCorner(); });
    // The first Escape already ends the program, so the second must neither open another screen
    // nor change the exit code.
    script.On(Screen::Catalogue, [&](CDialog&) { display.BeginBatch().Key(VK_ESCAPE).Key(VK_ESCAPE).EndBatch(); });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script.Visits(), (std::vector<Screen>{Screen::Simulation, Screen::Catalogue}));
}
