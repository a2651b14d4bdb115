// The simulation screen under the real window system on the memory display,
// with the virtual clock: the start-up, the count check, the speed arrows,
// the hit report, the paint and the ends of the dialog.
#include "simulation/gas_dialog.h"

#include <climits>
#include <string>

#include "platform/afx/dc.h"
#include "platform/user/input.h"
#include "resources/resource.h"
#include "tests/simulation/gas_dialog_fixture.h"

namespace {

// Ticks fall on multiples of 55 ms and reports on multiples of 5000 ms;
// the probes below keep clear of both.

// Runs the dialog until nEnd ms after its start, where a probe ends it.
INT_PTR RunUntil(CProbedGasDialog& dialog, plat::MemoryDisplay& display, UINT nEnd)
{
    // DoModal blocks, so the end has to be queued beforehand. The display's own end lies 1000 ms
    // after the probe and counts from the current virtual time, because several dialogs may run
    // one after another on the same display.
    dialog.At(nEnd, [](CProbedGasDialog& d) { d.EndDialog(IDOK); });
    display.EndAt(display.Now() + nEnd + 1000);
    return dialog.DoModal();
}

}  // namespace

TEST(ParseCount, ReadsAsAtoiDoesButSaturatesBeyondInt)
{
    // The border pairs show the saturation: 2147483647 is read exactly, and one more still gives
    // INT_MAX. "- 5" gives 0 because the digits must follow the sign directly.
    const struct {
        const char* pszText;
        int nExpected;
    } aCases[] = {
        {"200", 200},         {"", 0},
        {"abc", 0},           {"150abc", 150},
        {" \t45", 45},        {"+60", 60},
        {"-30", -30},         {"- 5", 0},
        {"0020", 20},         {"2147483647", INT_MAX},
        {"2147483648", INT_MAX}, {"99999999999", INT_MAX},
        {"-2147483648", INT_MIN}, {"-99999999999999999999", INT_MIN},
    };
    for (const auto& c : aCases)
        EXPECT_EQ(ParseCount(c.pszText), c.nExpected) << '"' << c.pszText << '"';
}

TEST_F(GasDialogTest, StartsWith200ParticlesAtLevel3AndRebuildsThemOnceASecondLater)
{
    CProbedGasDialog dialog;
    // Set before DoModal, because the first population is made while the dialog starts.
    Mark();
    dialog.At(1, [&](CProbedGasDialog& d) {
        EXPECT_TRUE(AllMarked(d, 3)) << "the first population, at level 3";
        Unmark();
        EXPECT_EQ(d.ParticleCount(), 200);
        EXPECT_EQ(d.Level(), 3);
        int nLower = 0;
        int nUpper = 0;
        d.m_gaugeTemperature.GetRange(nLower, nUpper);
        EXPECT_EQ(nUpper, 5);
        d.m_gaugePressure.GetRange(nLower, nUpper);
        EXPECT_EQ(nUpper, 1000);
        // The pressure is the count times the level: 200 * 3 = 600.
        EXPECT_EQ(d.Pressure(), 600);
        EXPECT_EQ(d.ControlText(IDC_HITS), "");
        EXPECT_EQ(d.ControlText(IDC_COUNT), "200");
        EXPECT_FALSE(d.WarningShown());
        EXPECT_EQ(d.m_nWarnTimer, 0u);
        EXPECT_NE(d.m_nCountTimer, 0u) << "putting \"200\" into the box started a check";
        EXPECT_EQ(d.m_nTickTimer, 1u);
        EXPECT_EQ(d.m_nReportTimer, 2u);
        EXPECT_TRUE(d.CountHasFocus());
        char szTitle[32] = {};
        d.GetWindowText(szTitle, int(sizeof szTitle));
        EXPECT_STREQ(szTitle, "Tourbelin V:1.00");
        EXPECT_EQ(d.m_rcFrame, CRect(9, 70, 225, 380));
        // The frame is 310 high; two fifths of that are 124, and 70 + 124 = 194.
        EXPECT_EQ(d.m_rcGas, CRect(9, 194, 225, 380)) << "two fifths of the height go to the plate";
        EXPECT_EQ(g_rcBox, d.m_rcGas);
    });
    // Marked again just before the check. The ticks up to 990 ms have moved the first population
    // away from its marked places, so at 1001 ms only newly made particles can pass AllMarked.
    dialog.At(999, [](CProbedGasDialog&) { Mark(); });
    dialog.At(1001, [&](CProbedGasDialog& d) {
        EXPECT_TRUE(AllMarked(d, 3)) << "the check at 1000 ms made a new population";
        Unmark();
        EXPECT_EQ(d.ParticleCount(), 200);
        EXPECT_EQ(d.m_nCountTimer, 0u) << "no further check is pending";
        EXPECT_EQ(d.Pressure(), 600);
        EXPECT_TRUE(d.CountHasFocus());
        // The whole text "200" is selected, so the next typed digit replaces it. The tests that
        // type into the box without clearing it rely on this.
        EXPECT_EQ(d.CountSelection(), std::make_pair(0, 3));
    });
    EXPECT_EQ(RunUntil(dialog, display, 1500), IDOK);
}

TEST_F(GasDialogTest, ARejectedDigitShowsTheWarningForTwoSecondsWhileTheNextAcceptedCountRebuilds)
{
    CProbedGasDialog dialog;
    // "2" replaces the selected count; the check at 1150 ms rejects it and
    // selects it. Enter rejects it again while the warning shows, which must
    // not lengthen the warning; then the pupil moves to the end and adds "0".
    display.Pause(150).Type("2").Pause(1250).Key(VK_RETURN).Pause(250).Key(VK_END).Type("0");
    dialog.At(1100, [](CProbedGasDialog& d) {
        EXPECT_FALSE(d.WarningShown()) << "the check waits a second after the last change";
        EXPECT_EQ(d.ParticleCount(), 200);
    });
    dialog.At(1200, [](CProbedGasDialog& d) {
        EXPECT_TRUE(d.WarningShown());
        EXPECT_NE(d.m_nWarnTimer, 0u);
        EXPECT_EQ(d.ParticleCount(), 200) << "the population stays";
        EXPECT_EQ(d.Pressure(), 600);
        EXPECT_EQ(d.ControlText(IDC_COUNT), "2") << "the text stays as typed";
        EXPECT_TRUE(d.CountHasFocus());
        EXPECT_EQ(d.CountSelection(), std::make_pair(0, 1));
    });
    // The "0" typed at 1650 ms starts a new wait of one second, so the count 20 is checked at 2650
    // ms, while the warning from 1150 ms is still up. The pressure becomes 20 * 3 = 60.
    dialog.At(2700, [](CProbedGasDialog& d) {
        EXPECT_EQ(d.ControlText(IDC_COUNT), "20");
        EXPECT_EQ(d.ParticleCount(), 20);
        EXPECT_EQ(d.Pressure(), 60);
        EXPECT_TRUE(d.WarningShown()) << "an accepted count does not hide the warning";
    });
    // The warning of 1150 ms ends at 3150 ms. Had Enter at 1400 ms started it afresh, it would
    // still show here, until 3400 ms.
    dialog.At(3200, [](CProbedGasDialog& d) {
        EXPECT_FALSE(d.WarningShown()) << "2000 ms after the rejection";
        EXPECT_EQ(d.m_nWarnTimer, 0u);
    });
    EXPECT_EQ(RunUntil(dialog, display, 3300), IDOK);
}

TEST_F(GasDialogTest, EnterChecksTheCountAtOnceAndStopsThePendingCheck)
{
    CProbedGasDialog dialog;
    display.Pause(150).Type("20").Key(VK_RETURN);
    dialog.At(160, [](CProbedGasDialog& d) {
        EXPECT_EQ(d.ParticleCount(), 20);
        EXPECT_EQ(d.Pressure(), 60);
        EXPECT_EQ(d.m_nCountTimer, 0u);
        EXPECT_TRUE(d.CountHasFocus());
        EXPECT_EQ(d.CountSelection(), std::make_pair(0, 2));
    });
    // A check still pending would rebuild the population at 1150 ms.
    dialog.At(1149, [](CProbedGasDialog&) { Mark(); });
    // A rebuild from the same text would again give 20 particles, so the count alone could not
    // reveal it. The marking source switched on at 1149 ms would.
    dialog.At(1151, [](CProbedGasDialog& d) {
        EXPECT_FALSE(AllMarked(d, 3));
        Unmark();
        EXPECT_EQ(d.ParticleCount(), 20);
    });
    EXPECT_EQ(RunUntil(dialog, display, 1200), IDOK) << "Enter never ends the dialog";
}

TEST_F(GasDialogTest, CountsFrom20To200AreAcceptedAndAllOthersShowTheWarning)
{
    // 19 and 201 lie one step outside the accepted range. 4294967316 is 2^32 + 20, which would
    // pass as 20 if the number were cut to 32 bits instead of saturated.
    const struct {
        const char* pszTyped;  // replaces the selected "200"; empty: Delete
        INT_PTR nParticles;    // 200 when rejected
        bool bRejected;
    } aCases[] = {
        {"19", 200, true},     {"20", 20, false},     {"200", 200, false},          {"201", 200, true},
        {"", 200, true},       {"150abc", 150, false}, {"-30", 200, true},          {" 45", 45, false},
        {"abc", 200, true},    {"99999999999", 200, true}, {"4294967316", 200, true},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(std::string("typed \"") + c.pszTyped + '"');
        // A new dialog for each case starts from 200 particles and no warning. The typed "200"
        // leaves the same count as a rejection does, so only the warning tells the two apart.
        CProbedGasDialog dialog;
        display.Pause(150);
        if (*c.pszTyped == '\0')
            display.Key(VK_DELETE);
        else
            display.Type(c.pszTyped);
        display.Key(VK_RETURN);
        dialog.At(200, [&](CProbedGasDialog& d) {
            EXPECT_EQ(d.ParticleCount(), c.nParticles);
            EXPECT_EQ(d.WarningShown(), c.bRejected);
            EXPECT_EQ(d.ControlText(IDC_COUNT), c.pszTyped);
            // The level is still 3, so a rejected count leaves 600, and 45 gives 135.
            EXPECT_EQ(d.Pressure(), int(c.nParticles) * 3);
            EXPECT_TRUE(d.CountHasFocus());
            EXPECT_EQ(d.CountSelection(), std::make_pair(0, int(std::string(c.pszTyped).size())));
        });
        EXPECT_EQ(RunUntil(dialog, display, 300), IDOK);
    }
}

TEST_F(GasDialogTest, ASpeedChangeAfterARejectedCountTakesThePressureFromTheRejectedText)
{
    // The click raises the level to 4 and multiplies it by the number in the box, not by the 200
    // particles that exist. For "-30" that is -120, which the bar holds at its lower end, 0.
    const struct {
        const char* pszTyped;
        int nPressure;
    } aCases[] = {
        {"500", 1000},          // 2000, beyond the range: a full bar
        {"99999999999", 1000},  // far beyond int: still a full bar
        {"-30", 0},
    };
    for (const auto& c : aCases) {
        SCOPED_TRACE(c.pszTyped);
        CProbedGasDialog dialog;
        display.Pause(150).Type(c.pszTyped).Key(VK_RETURN);
        dialog.At(200, [&](CProbedGasDialog& d) {
            EXPECT_TRUE(d.WarningShown());
            display.Click(d.RightArrow());
        });
        // The outcome of the click is read in a later probe, because the dialog's message loop has
        // to run before the arrow is handled.
        dialog.At(300, [&](CProbedGasDialog& d) {
            EXPECT_EQ(d.Level(), 4);
            EXPECT_EQ(d.Pressure(), c.nPressure);
            EXPECT_EQ(d.ParticleCount(), 200) << "the old population stays";
        });
        EXPECT_EQ(RunUntil(dialog, display, 400), IDOK);
    }
}

TEST_F(GasDialogTest, TheRightArrowRaisesEveryParticlesSpeedAndTheArrowsBeepAtTheEnds)
{
    CProbedGasDialog dialog;
    std::vector<std::pair<int, int>> speeds;
    // Between two ticks, with the marking source: every change of speed
    // changes both components of every particle.
    dialog.At(1101, [&](CProbedGasDialog& d) {
        Mark();
        // Taken before the clicks. The next tick comes at 1155 ms, after the comparison at 1140
        // ms, so nothing but the two speed changes can alter these values.
        for (const CParticle* p : d.Particles())
            speeds.emplace_back(p->m_vx, p->m_vy);
        display.Click(d.RightArrow()).Pause(5).Click(d.RightArrow());
    });
    dialog.At(1140, [&](CProbedGasDialog& d) {
        Unmark();
        EXPECT_EQ(d.Level(), 5);
        EXPECT_EQ(d.Pressure(), 1000);
        EXPECT_EQ(display.BeepCount(), 0);
        const std::vector<CParticle*> particles = d.Particles();
        ASSERT_EQ(particles.size(), speeds.size());
        // Two levels up add 2 to the size of a component and keep its direction: 3 becomes 5, and
        // -3 becomes -5.
        const auto Raised = [](int v) { return v > 0 ? v + 2 : v - 2; };
        // Matching by index needs the same particles in the same order, so a speed change must
        // alter them in place and not make a new population.
        for (std::size_t i = 0; i < particles.size(); ++i) {
            EXPECT_EQ(particles[i]->m_vx, Raised(speeds[i].first)) << i;
            EXPECT_EQ(particles[i]->m_vy, Raised(speeds[i].second)) << i;
        }
        display.Click(d.RightArrow());
    });
    dialog.At(1160, [&](CProbedGasDialog& d) {
        EXPECT_EQ(display.BeepCount(), 1) << "level 5 is the top";
        EXPECT_EQ(d.Level(), 5);
        // Four clicks take level 5 exactly to 1, so none of them may beep; the fifth, sent at 1230
        // ms, is the one that must.
        for (int i = 0; i < 4; ++i)
            display.Click(d.LeftArrow()).Pause(5);
    });
    dialog.At(1230, [&](CProbedGasDialog& d) {
        EXPECT_EQ(d.Level(), 1);
        EXPECT_EQ(d.Pressure(), 200);
        EXPECT_EQ(display.BeepCount(), 1);
        display.Click(d.LeftArrow());
    });
    dialog.At(1250, [&](CProbedGasDialog& d) {
        EXPECT_EQ(display.BeepCount(), 2) << "level 1 is the bottom";
        EXPECT_EQ(d.Level(), 1);
        EXPECT_EQ(d.Pressure(), 200);
    });
    EXPECT_EQ(RunUntil(dialog, display, 1300), IDOK);
}

TEST_F(GasDialogTest, NewParticlesTakeTheLevelShownWhenTheyAreMade)
{
    CProbedGasDialog dialog;
    // The clicks fall at 1101 and 1106 ms and the typing at 1111 ms, so the level is already 5
    // when the count is checked a second later, at 2111 ms.
    dialog.At(1101, [&](CProbedGasDialog& d) {
        display.Click(d.RightArrow()).Pause(5).Click(d.RightArrow()).Pause(5).Type("50");
    });
    // Marking covers the check at 2111 ms, and the probe at 2130 ms reads the particles before the
    // tick at 2145 ms moves them off their marked places.
    dialog.At(2100, [](CProbedGasDialog&) { Mark(); });
    dialog.At(2130, [](CProbedGasDialog& d) {
        EXPECT_EQ(d.ParticleCount(), 50);
        EXPECT_TRUE(AllMarked(d, 5));
        Unmark();
        EXPECT_EQ(d.Pressure(), 250);
    });
    EXPECT_EQ(RunUntil(dialog, display, 2150), IDOK);
}

TEST_F(GasDialogTest, EveryFiveSecondsTheHitCountIsShownAndStartsAgainFromZero)
{
    CProbedGasDialog dialog;
    // No hit count can be -1, so the comparison fails if the reading probe never ran.
    int nHits = -1;
    // The last tick before the report is at 4950 ms and the next at 5005 ms. The count read here
    // is therefore the one reported at 5000 ms, and the counter is still 0 when it is looked at a
    // millisecond later.
    dialog.At(4990, [&](CProbedGasDialog&) { nHits = g_nWallHits; });
    dialog.At(5001, [&](CProbedGasDialog& d) {
        EXPECT_EQ(d.ControlText(IDC_HITS), std::to_string(nHits));
        EXPECT_EQ(g_nWallHits, 0);
        EXPECT_EQ(d.ControlText(IDC_COUNT), "200");
        EXPECT_EQ(d.m_nCountTimer, 0u) << "writing the unchanged count back is no change of the box";
    });
    // A period in which no particle reaches the surface S.
    dialog.At(9990, [](CProbedGasDialog&) { g_nWallHits = 0; });
    // With ticks at 9955 and 10010 ms, the counter cleared at 9990 ms stays 0 until the report at
    // 10000 ms. The report must then write "0" over the earlier number.
    dialog.At(10001, [](CProbedGasDialog& d) { EXPECT_EQ(d.ControlText(IDC_HITS), "0"); });
    EXPECT_EQ(RunUntil(dialog, display, 10010), IDOK);
}

TEST_F(GasDialogTest, TheTickRepaintsTheGasRegionWithoutErasing)
{
    CProbedGasDialog dialog;
    int nErases = 0;
    int nPresents = 0;
    // Two ticks, at 1045 and 1100 ms, fall between this snapshot and the next probe, so a repaint
    // must have reached the screen without another erase.
    dialog.At(1001, [&](CProbedGasDialog& d) {
        nErases = d.m_nErases;
        nPresents = display.PresentCount();
    });
    dialog.At(1101, [&](CProbedGasDialog& d) {
        EXPECT_EQ(d.m_nErases, nErases);
        EXPECT_GT(display.PresentCount(), nPresents);
        // The newest particle is drawn last, so all of its sprite shows.
        const CParticle* pLast = d.Particles().back();
        // Particle positions count from the top-left corner of the gas region: (8, 116) lies at
        // client point (17, 310), which ClientToScreen then turns into a screen point.
        CPoint ptOrigin(d.m_rcGas.left + pLast->m_ptPos.x, d.m_rcGas.top + pLast->m_ptPos.y);
        d.ClientToScreen(&ptOrigin);
        CDC dcSprite;
        dcSprite.CreateCompatibleDC(nullptr);
        CBitmap* pOld = dcSprite.SelectObject(&g_bmParticle);
        for (int y = 0; y < g_cyParticle; ++y) {
            for (int x = 0; x < g_cxParticle; ++x) {
                EXPECT_EQ(display.ScreenPixels().Color(ptOrigin.x + x, ptOrigin.y + y), dcSprite.GetPixel(x, y))
                    << x << ", " << y;
            }
        }
        // A bitmap can be selected into only one device context at a time, so the shared sprite is
        // released before the dialog draws again.
        dcSprite.SelectObject(pOld);
    });
    EXPECT_EQ(RunUntil(dialog, display, 1200), IDOK);
}

TEST_F(GasDialogTest, EscapeAndTerminerDeleteTheParticlesAndEndWithCancel)
{
    for (const bool bEscape : {true, false}) {
        SCOPED_TRACE(bEscape ? "Escape" : "Terminer");
        CProbedGasDialog dialog;
        dialog.At(300, [&](CProbedGasDialog& d) {
            if (bEscape)
                display.Key(VK_ESCAPE);
            else
                display.Click(d.Centre(IDCANCEL));
        });
        // RunUntil is not used here, because its probe would end the dialog with IDOK. This way
        // the result can only be IDCANCEL if the key or the button ended the dialog.
        display.EndAt(display.Now() + 2000);
        EXPECT_EQ(dialog.DoModal(), IDCANCEL);
        // The dialog object still exists after DoModal, so an empty list shows that the cancel
        // path deleted the particles, not the destructor.
        EXPECT_EQ(dialog.ParticleCount(), 0);
    }
}
