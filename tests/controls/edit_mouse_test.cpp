// The single-line edit under the mouse: a click places the caret and takes
// the focus, a drag selects, a double-click selects a word, Shift+click
// extends the selection.
#include "tests/controls/text_control_fixture.h"

using EditMouse = TextControlTest;

namespace {

constexpr const char* kText = "alpha beta gamma";
constexpr int kY = 32;

// The screen x of the caret before character n: the edit's client area
// starts inside its one-pixel border, the text 2 pixels further in.
int XOf(std::size_t n) { return 20 + 1 + 2 + TextControlTest::Extent(kText, n); }

struct MouseCase {
    const char* name;
    std::function<void(plat::MemoryDisplay&)> script;
    DWORD start;
    DWORD end;
};

}  // namespace

TEST_F(EditMouse, ClicksAndDragsPlaceTheCaretAndSelect)
{
    const std::vector<MouseCase> cases = {
        {"a click between two characters", [](plat::MemoryDisplay& d) { d.Click({XOf(8) + 1, kY}); }, 8, 8},
        {"a click past the text", [](plat::MemoryDisplay& d) { d.Click({210, kY}); }, 16, 16},
        {"a drag",
         [](plat::MemoryDisplay& d) {
             d.Press({XOf(6) + 1, kY}).MoveMouse({XOf(8) + 1, kY}).MoveMouse({XOf(10) + 1, kY}).Release({XOf(10) + 1, kY});
         },
         6, 10},
        {"a drag backwards", [](plat::MemoryDisplay& d) { d.Press({XOf(10), kY}).MoveMouse({XOf(6), kY}).Release({XOf(6), kY}); }, 6, 10},
        {"moving after the release selects nothing more",
         [](plat::MemoryDisplay& d) { d.Press({XOf(6), kY}).Release({XOf(6), kY}).MoveMouse({XOf(10), kY}); }, 6, 6},
        {"a double-click on a word", [](plat::MemoryDisplay& d) { d.Click({XOf(7), kY}).Click({XOf(7), kY}); }, 6, 10},
        {"two clicks far apart in time", [](plat::MemoryDisplay& d) { d.Click({XOf(7), kY}).Pause(600).Click({XOf(7), kY}); }, 7, 7},
        {"Shift+click extends the selection",
         [](plat::MemoryDisplay& d) { d.Click({XOf(0), kY}).Pause(600).KeyDown(VK_SHIFT).Click({XOf(8) + 1, kY}).KeyUp(VK_SHIFT); },
         0, 8},
    };
    for (const MouseCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND edit = Control("EDIT", kText, WS_BORDER | ES_AUTOHSCROLL, {20, 20, 220, 44});
        Show();
        c.script(display);
        Play();
        EXPECT_EQ(GetFocus(), edit);
        EXPECT_EQ(Selection(edit), std::make_pair(c.start, c.end));
        EXPECT_EQ(GetCapture(), nullptr);
        DestroyWindow(edit);
        display.Pause(1000);
    }
}
