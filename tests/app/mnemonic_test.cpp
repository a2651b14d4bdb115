// The simulation's one mnemonic, the T of "&Terminer": Alt+T, or T typed
// while Terminer has the focus, ends the program exactly as a click on the
// button does; other Alt combinations change nothing.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "resources/resource.h"
#include "simulation/gas_dialog.h"
#include "tests/app/program_run.h"

namespace {

using Input = std::function<void(ProgramRun&, CDialog&)>;

// A key held with the modifiers, typing its text as the keyboard does.
void Chord(plat::MemoryDisplay& display, std::vector<UINT> modifiers, UINT key, const char* typed)
{
    for (UINT modifier : modifiers)
        display.KeyDown(modifier);
    display.KeyDown(key).Type(typed).KeyUp(key);
    for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
        display.KeyUp(*modifier);
}

struct Ending {
    const char* name;
    Input send;
};

}  // namespace

TEST(TerminerMnemonic, EndsTheProgramAsAClickOnTerminerDoes)
{
    const Ending endings[] = {
        {"a click on Terminer", [](ProgramRun& run, CDialog& gas) { run.display.Click(CentreOf(gas, IDCANCEL)); }},
        {"Alt+T in the count box",
         [](ProgramRun& run, CDialog& gas) {
             run.display.Click(CentreOf(gas, IDC_COUNT));
             Chord(run.display, {VK_MENU}, 'T', "t");
         }},
        {"Alt+Shift+T", [](ProgramRun& run, CDialog&) { Chord(run.display, {VK_MENU, VK_SHIFT}, 'T', "T"); }},
        {"Alt+T with the focus on Terminer",
         [](ProgramRun& run, CDialog&) {
             run.display.Key(VK_TAB);
             Chord(run.display, {VK_MENU}, 'T', "t");
         }},
        {"t typed on Terminer, after letters that are no mnemonic",
         [](ProgramRun& run, CDialog&) { run.display.Key(VK_TAB).Type("x5\xC3\xA9").Type("t"); }},
        // In one batch: what comes before is handled first, what comes after
        // (a click on the corner button, which would switch screens) finds the program ended.
        {"Alt+T in one batch between typing and a click on the corner button",
         [](ProgramRun& run, CDialog& gas) {
             run.display.BeginBatch().Click(CentreOf(gas, IDC_COUNT)).Type("42");
             Chord(run.display, {VK_MENU}, 'T', "t");
             run.display.Click(run.CornerButton()).EndBatch();
         }},
    };
    for (const Ending& ending : endings) {
        SCOPED_TRACE(ending.name);
        ProgramRun run;
        run.script.On(Screen::Simulation, [&](CDialog& gas) { ending.send(run, gas); });
        EXPECT_EQ(run.Run(), 0);
        EXPECT_EQ(run.script.Visits(), std::vector<Screen>{Screen::Simulation});
        EXPECT_EQ(AfxGetMainWnd(), nullptr);
        EXPECT_EQ(run.display.BeepCount(), 0);
    }
}

// Each input in turn on a simulation left as it opened, once its first count
// check is over, the count box focused with its count selected: none types,
// beeps, moves the focus, starts the count check again or ends anything.
TEST(TerminerMnemonic, AltCombinationsThatMatchNothingChangeNothing)
{
    struct Row {
        const char* name;
        std::function<void(plat::MemoryDisplay&)> send;
    };
    const Row rows[] = {
        {"Alt+5", [](plat::MemoryDisplay& d) { Chord(d, {VK_MENU}, '5', "5"); }},
        {"Alt+X", [](plat::MemoryDisplay& d) { Chord(d, {VK_MENU}, 'X', "x"); }},
        {"Alt+Shift+E with an accent", [](plat::MemoryDisplay& d) { Chord(d, {VK_MENU, VK_SHIFT}, 'E', "\xC3\x89"); }},
        {"Alt+Backspace", [](plat::MemoryDisplay& d) { d.KeyDown(VK_MENU).Key(VK_BACK).KeyUp(VK_MENU); }},
        {"Alt+Escape", [](plat::MemoryDisplay& d) { d.KeyDown(VK_MENU).Key(VK_ESCAPE).KeyUp(VK_MENU); }},
        {"Alt+Enter", [](plat::MemoryDisplay& d) { d.KeyDown(VK_MENU).Key(VK_RETURN).KeyUp(VK_MENU); }},
        {"Alt+Tab", [](plat::MemoryDisplay& d) { d.KeyDown(VK_MENU).Key(VK_TAB).KeyUp(VK_MENU); }},
        {"Alt alone", [](plat::MemoryDisplay& d) { d.Key(VK_MENU); }},
    };
    ProgramRun run;
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.Pause(1500); });
    for (const Row& row : rows) {
        run.script.On(Screen::Simulation, [&](CDialog&) { row.send(run.display); });
        run.script.On(Screen::Simulation, [&](CDialog& dialog) {
            SCOPED_TRACE(row.name);
            const auto& gas = static_cast<CGasDialog&>(dialog);
            EXPECT_EQ(TextOf(dialog, IDC_COUNT), "200");
            EXPECT_EQ(gas.m_strCount, "200");
            EXPECT_EQ(gas.m_nCountTimer, 0u) << "the count box told of a change";
            EXPECT_EQ(::GetFocus(), ::GetDlgItem(dialog.m_hWnd, IDC_COUNT));
            EXPECT_EQ(run.display.BeepCount(), 0);
        });
    }
    // Without Alt the count box types the letter as ever.
    run.script.On(Screen::Simulation, [&](CDialog&) { run.display.Type("t"); });
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        EXPECT_EQ(TextOf(dialog, IDC_COUNT), "t");
        run.display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(run.Run(), 0);
    EXPECT_EQ(run.script.Visits(), std::vector<Screen>{Screen::Simulation});
}
