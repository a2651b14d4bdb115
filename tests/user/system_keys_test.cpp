// Keys and text with Alt held are system input: WM_SYSKEYDOWN, WM_SYSKEYUP
// and WM_SYSCHAR with the context code, so that nothing types them; Alt with
// Ctrl is AltGr and types as usual.
#include <functional>
#include <string>

#include "tests/user/window_fixture.h"

namespace {

// The part of a logged key message that the cases compare; the repeat count and scan code in
// lParam are left out.
struct KeyMessage {
    UINT message;
    WPARAM wParam;
    bool altDown;  // the context code, bit 29 of lParam
    bool operator==(const KeyMessage&) const = default;
};

// Lets googletest print readable values when a comparison fails. The stream goes back to decimal
// before the flag, so later output is not left in hexadecimal.
std::ostream& operator<<(std::ostream& out, const KeyMessage& m)
{
    return out << "{0x" << std::hex << m.message << ", 0x" << m.wParam << std::dec << ", alt " << m.altDown << "}";
}

// One scripted key sequence with the complete list of messages that the focused window must get
// for it.
struct SystemKeyCase {
    const char* name;
    std::function<void(plat::MemoryDisplay&)> script;
    std::vector<KeyMessage> expected;
};

}  // namespace

TEST_F(WindowTest, KeysAndTextWithAltHeldAreSystemInputUnlessCtrlMakesItAltGr)
{
    using D = plat::MemoryDisplay;
    // In the cases with Alt alone, Alt's own release is still WM_SYSKEYUP, but with the context
    // code clear, because Alt is up by then. A key released after it comes as a plain WM_KEYUP,
    // although its press was a system one.
    const SystemKeyCase cases[] = {
        {"Alt+T, the mnemonic's keys",
         [](D& d) { d.KeyDown(VK_MENU).KeyDown('T').Type("t").KeyUp('T').KeyUp(VK_MENU); },
         {{WM_SYSKEYDOWN, VK_MENU, true},
          {WM_SYSKEYDOWN, 'T', true},
          {WM_SYSCHAR, 't', true},
          {WM_SYSKEYUP, 'T', true},
          {WM_SYSKEYUP, VK_MENU, false}}},
        {"Alt let go before the key: the key's release is a plain one",
         [](D& d) { d.KeyDown(VK_MENU).KeyDown('5').KeyUp(VK_MENU).KeyUp('5').Type("5"); },
         {{WM_SYSKEYDOWN, VK_MENU, true},
          {WM_SYSKEYDOWN, '5', true},
          {WM_SYSKEYUP, VK_MENU, false},
          {WM_KEYUP, '5', false},
          {WM_CHAR, '5', false}}},
        {"Alt+Backspace: the loop's translation types no character",
         [](D& d) { d.KeyDown(VK_MENU).Key(VK_BACK).KeyUp(VK_MENU); },
         {{WM_SYSKEYDOWN, VK_MENU, true},
          {WM_SYSKEYDOWN, VK_BACK, true},
          {WM_SYSKEYUP, VK_BACK, true},
          {WM_SYSKEYUP, VK_MENU, false}}},
        {"AltGr (Ctrl+Alt) types the euro sign",
         [](D& d) {
             // With Ctrl already down, Alt's own press is a plain WM_KEYDOWN with the context code
             // clear. The three bytes are the euro sign in UTF-8, which arrives as 0x80 in code
             // page 1252.
             d.KeyDown(VK_CONTROL).KeyDown(VK_MENU).KeyDown('E').Type("\xE2\x82\xAC");
             // Alt goes up while Ctrl is still held, so its release is a plain one too.
             d.KeyUp('E').KeyUp(VK_MENU).KeyUp(VK_CONTROL);
         },
         {{WM_KEYDOWN, VK_CONTROL, false},
          {WM_KEYDOWN, VK_MENU, false},
          {WM_KEYDOWN, 'E', false},
          {WM_CHAR, 0x80, false},
          {WM_KEYUP, 'E', false},
          {WM_KEYUP, VK_MENU, false},
          {WM_KEYUP, VK_CONTROL, false}}},
        {"Shift and Ctrl alone change nothing",
         [](D& d) { d.KeyDown(VK_SHIFT).Type("T").KeyUp(VK_SHIFT).KeyDown(VK_CONTROL).Key('A').KeyUp(VK_CONTROL); },
         {{WM_KEYDOWN, VK_SHIFT, false},
          {WM_CHAR, 'T', false},
          {WM_KEYUP, VK_SHIFT, false},
          {WM_KEYDOWN, VK_CONTROL, false},
          {WM_KEYDOWN, 'A', false},
          {WM_KEYUP, 'A', false},
          {WM_KEYUP, VK_CONTROL, false}}},
    };
    for (const SystemKeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Each script runs on its own display and session, so that a key held in one case cannot
        // alter the next.
        plat::MemoryDisplay screen{{320, 240}};
        plat::DisplaySession run{screen};
        RegisterTestClass();
        Log().clear();
        const HWND focus = Popup({0, 0, 100, 100});
        SetFocus(focus);
        c.script(screen);
        Run();
        std::vector<KeyMessage> received;
        // The range from WM_KEYFIRST to WM_KEYLAST takes in key and character messages, plain and
        // system alike, so a stray character fails the comparison. KF_ALTDOWN is bit 13 of the
        // high word, which is bit 29 of lParam.
        for (const Logged& entry : Log())
            if (entry.hwnd == focus && entry.message >= WM_KEYFIRST && entry.message <= WM_KEYLAST)
                received.push_back({entry.message, entry.wParam, (HIWORD(DWORD_PTR(entry.lParam)) & KF_ALTDOWN) != 0});
        EXPECT_EQ(received, c.expected);
        // GetKeyState sets the top bit of a 16-bit signed result while a key is down, so a held
        // key reads as negative.
        EXPECT_GE(GetKeyState(int(VK_MENU)), 0) << "Alt is up again";
    }
}
