// The whole program on the memory display: the real InitInstance, its
// backdrop and the two screens in turn.
#include "app/simulation_app.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/backdrop_wnd.h"
#include "catalogue/catalog_dialog.h"
#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/user/display_link.h"
#include "resources/resource.h"
#include "simulation/gas_dialog.h"
#include "tests/app/screen_script.h"

namespace {

POINT CentreOf(CWnd& dialog, int nID)
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, nID), &rc);
    return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
}

std::string TextOf(CWnd& dialog, int nID)
{
    char szText[8192] = {};
    ::GetDlgItemText(dialog.m_hWnd, nID, szText, int(sizeof szText));
    return szText;
}

class ScreenCycleTest : public ::testing::Test {
protected:
    ScreenCycleTest() { display.EndAt(kGiveUpAt); }

    // Runs the program to its end; the windows it made are all gone then.
    int Run()
    {
        const int nExit = AfxWinMain();
        EXPECT_TRUE(script.Done()) << "the program ended before the script";
        EXPECT_LT(display.Now(), kGiveUpAt) << "the program did not end by itself";
        EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Window), m_nWindowsBefore + 1)
            << "only the script's own window is left";
        return nExit;
    }

    POINT CornerButton() const
    {
        RECT rc{};
        g_pBackdrop->m_btnSwitch.GetWindowRect(&rc);
        return {(rc.left + rc.right) / 2, (rc.top + rc.bottom) / 2};
    }
    void ClickCorner() { display.Click(CornerButton()); }

    static constexpr plat::Millis kGiveUpAt = 10 * 60 * 1000;

    plat::MemoryDisplay display{{1024, 768}};
    plat::DisplaySession session{display};
    CSimulationApp app;
    const std::size_t m_nWindowsBefore = plat::LiveHandleCount(plat::HandleKind::Window);
    CScreenScript script{display};
};

}  // namespace

TEST_F(ScreenCycleTest, TerminerEndsTheProgramWithoutShowingTheCatalogue)
{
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
        display.Click(CentreOf(dialog, IDC_COUNT)).Key(VK_END).Key(VK_BACK).Key(VK_BACK).Key(VK_BACK).Type("50");
        const RECT rcSpeed = [&] {
            RECT rc{};
            ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, IDC_SPEED), &rc);
            return rc;
        }();
        display.Click({rcSpeed.right - 3, (rcSpeed.top + rcSpeed.bottom) / 2}).Pause(5500);
    });
    script.On(Screen::Simulation, [&](CDialog& dialog) {
        auto& gas = static_cast<CGasDialog&>(dialog);
        EXPECT_EQ(gas.m_particles.GetCount(), 50);
        EXPECT_EQ(gas.m_gaugeTemperature.GetPos(), 4);
        EXPECT_NE(TextOf(gas, IDC_HITS), "");
        ClickCorner();
    });
    script.On(Screen::Catalogue, [&](CDialog& dialog) {
        display.Pause(1000);
        EXPECT_NE(TextOf(dialog, IDC_DESCRIPTION), "") << "the overview";
    });
    script.On(Screen::Catalogue, [&](CDialog& dialog) { display.Click(CentreOf(dialog, IDC_RETOUR)); });
    script.On(Screen::Simulation, [&](CDialog& dialog) {
        auto& gas = static_cast<CGasDialog&>(dialog);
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
    std::vector<std::size_t> afterFirst;
    std::vector<std::size_t> afterLast;
    const auto counts = [] {
        std::vector<std::size_t> n;
        for (const auto kind : {plat::HandleKind::Window, plat::HandleKind::DC, plat::HandleKind::Bitmap,
                                plat::HandleKind::Brush, plat::HandleKind::Pen, plat::HandleKind::Font,
                                plat::HandleKind::Icon})
            n.push_back(plat::LiveHandleCount(kind));
        return n;
    };
    for (int nTrip = 1; nTrip <= kTrips; ++nTrip) {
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
        afterLast = counts();
        display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(Run(), 0);
    EXPECT_EQ(script.Visits().size(), size_t(2 * kTrips + 1));
    EXPECT_EQ(afterLast, afterFirst);
}
