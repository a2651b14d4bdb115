// The single-line edit from the keyboard: typing, deleting, moving the caret,
// selecting with Shift, word moves with Ctrl, and the clipboard keys.
#include "tests/controls/text_control_fixture.h"

using EditKeyboard = TextControlTest;

namespace {

using Script = std::function<void(plat::MemoryDisplay&)>;

// Holds one modifier down across all the keys, so With(ctrl, {'A', 'C'}) is a single press of Ctrl
// with two keys inside it. The lambda copies its arguments because it runs long after this call
// has returned.
Script With(UINT modifier, std::vector<UINT> keys)
{
    return [modifier, keys](plat::MemoryDisplay& d) {
        d.KeyDown(modifier);
        for (UINT key : keys)
            d.Key(key);
        d.KeyUp(modifier);
    };
}
Script Keys(std::vector<UINT> keys)
{
    return [keys](plat::MemoryDisplay& d) {
        for (UINT key : keys)
            d.Key(key);
    };
}
// The display takes UTF-8 while the edit keeps one cp1252 byte per character: the two bytes of "é"
// arrive as \xE9, and "Température" counts 11 positions.
Script Type(std::string utf8)
{
    return [utf8](plat::MemoryDisplay& d) { d.Type(utf8); };
}
// Runs the parts in order on the same display. A part made by With or Chord releases its modifiers
// before the next part begins, so Type after With(ctrl, ...) types plain text.
Script Then(std::vector<Script> parts)
{
    return [parts](plat::MemoryDisplay& d) {
        for (const Script& part : parts)
            part(d);
    };
}
// A key held with the modifiers, typing its text as the keyboard does.
Script Chord(std::vector<UINT> modifiers, UINT key, std::string utf8)
{
    // Unlike With, this also delivers the key's character while the modifiers are still down,
    // which is what the Alt cases need: they check that the edit refuses a character that does
    // arrive. The modifiers go up in the reverse of the order they went down.
    return [modifiers, key, utf8](plat::MemoryDisplay& d) {
        for (UINT modifier : modifiers)
            d.KeyDown(modifier);
        d.KeyDown(key).Type(utf8).KeyUp(key);
        for (auto modifier = modifiers.rbegin(); modifier != modifiers.rend(); ++modifier)
            d.KeyUp(*modifier);
    };
}
// Sets the clipboard when the script runs, not when the table is built. The copy and cut cases
// that run earlier would otherwise have replaced the text by then.
Script Clipboard(std::string text)
{
    return [text](plat::MemoryDisplay&) { plat::SetClipboardText(text); };
}

// One row of the table. The expected selection is given with the lower position first, even when
// it was made backwards: Shift+Left twice from the end of "abcd" is 2, 4. Equal values mean a bare
// caret.
struct KeyCase {
    const char* name;
    const char* initial;  // the caret starts at its end
    Script script;
    std::string text;
    DWORD start;
    DWORD end;
};

}  // namespace

TEST_F(EditKeyboard, KeysEditTheTextAndMoveTheSelection)
{
    const UINT ctrl = VK_CONTROL;
    const UINT shift = VK_SHIFT;
    // Positions count characters from 0. In "un deux trois" the words start at 0, 3 and 8 and the
    // text ends at 13, hence the results of the Ctrl cases. In "cut and paste", Shift+Left selects
    // "c", Ctrl+X leaves "ab", and pasting at Home gives "cab" with the caret at 1. AltGr is sent
    // as Ctrl with Alt, and the three UTF-8 bytes of the euro sign become the single byte \x80, so
    // the caret moves from 2 to 3.
    const std::vector<KeyCase> cases = {
        {"typing at the end", "", Type("abc"), "abc", 3, 3},
        {"typing replaces the selection", "hello", Then({With(ctrl, {'A'}), Type("x")}), "x", 1, 1},
        {"cp1252 letters", "", Type("Température"), "Temp\xE9rature", 11, 11},
        {"Backspace deletes before the caret", "abc", Keys({VK_BACK}), "ab", 2, 2},
        {"Backspace at the start", "abc", Keys({VK_HOME, VK_BACK}), "abc", 0, 0},
        {"Backspace deletes the selection", "abcd", Then({With(shift, {VK_LEFT, VK_LEFT}), Keys({VK_BACK})}), "ab", 2, 2},
        {"Delete removes after the caret", "abc", Keys({VK_HOME, VK_DELETE}), "bc", 0, 0},
        {"Delete at the end", "abc", Keys({VK_DELETE}), "abc", 3, 3},
        {"Home and End", "abc", Then({Keys({VK_HOME}), Type("x"), Keys({VK_END}), Type("y")}), "xabcy", 5, 5},
        {"arrows", "abc", Then({Keys({VK_LEFT, VK_LEFT}), Type("x"), Keys({VK_RIGHT}), Type("y")}), "axbyc", 4, 4},
        {"Left stops at the start", "ab", Keys({VK_HOME, VK_LEFT}), "ab", 0, 0},
        {"Right stops at the end", "ab", Keys({VK_RIGHT}), "ab", 2, 2},
        {"Shift+Left selects backwards", "abcd", With(shift, {VK_LEFT, VK_LEFT}), "abcd", 2, 4},
        {"Shift+Home selects to the start", "abcd", Then({Keys({VK_LEFT}), With(shift, {VK_HOME})}), "abcd", 0, 3},
        {"Shift+Right shrinks a backward selection", "abcd", Then({With(shift, {VK_LEFT, VK_LEFT, VK_RIGHT})}), "abcd", 3, 4},
        {"Left collapses a selection to its start", "abcd", Then({With(shift, {VK_LEFT, VK_LEFT}), Keys({VK_LEFT})}), "abcd", 2, 2},
        {"Right collapses a selection to its end", "abcd", Then({With(shift, {VK_HOME}), Keys({VK_RIGHT})}), "abcd", 4, 4},
        {"Ctrl+Left to the start of the word", "un deux trois", With(ctrl, {VK_LEFT}), "un deux trois", 8, 8},
        {"Ctrl+Left twice", "un deux trois", With(ctrl, {VK_LEFT, VK_LEFT}), "un deux trois", 3, 3},
        {"Ctrl+Right to the next word", "un deux trois", Then({Keys({VK_HOME}), With(ctrl, {VK_RIGHT})}), "un deux trois", 3, 3},
        {"Ctrl+Shift+Left selects a word", "un deux trois",
         [](plat::MemoryDisplay& d) { d.KeyDown(VK_CONTROL).KeyDown(VK_SHIFT).Key(VK_LEFT).KeyUp(VK_SHIFT).KeyUp(VK_CONTROL); },
         "un deux trois", 8, 13},
        {"Ctrl+A then Delete", "abc", Then({With(ctrl, {'A'}), Keys({VK_DELETE})}), "", 0, 0},
        {"copy and paste", "abc", Then({With(ctrl, {'A', 'C'}), Keys({VK_END}), With(ctrl, {'V'})}), "abcabc", 6, 6},
        {"cut and paste", "abc", Then({With(shift, {VK_LEFT}), With(ctrl, {'X'}), Keys({VK_HOME}), With(ctrl, {'V'})}), "cab", 1, 1},
        {"Shift+Delete cuts, Shift+Insert pastes", "abc",
         Then({With(shift, {VK_HOME, VK_DELETE}), Type("x"), With(shift, {VK_INSERT})}), "xabc", 4, 4},
        {"a paste stops at the line break", "", Then({Clipboard("12\r\n34"), With(ctrl, {'V'})}), "12", 2, 2},
        {"Tab, Enter and Escape type nothing", "abc", Keys({VK_TAB, VK_RETURN, VK_ESCAPE}), "abc", 3, 3},
        {"Alt with a letter types nothing", "abc", Chord({VK_MENU}, 'X', "x"), "abc", 3, 3},
        {"Alt with Shift and a digit types nothing", "abc", Chord({VK_MENU, VK_SHIFT}, '5', "5"), "abc", 3, 3},
        {"Alt+Backspace deletes nothing", "abc", With(VK_MENU, {VK_BACK}), "abc", 3, 3},
        {"Alt+Left and Alt+Delete move and delete nothing", "abc", With(VK_MENU, {VK_LEFT, VK_DELETE}), "abc", 3, 3},
        {"AltGr types its character", "ab", Chord({VK_CONTROL, VK_MENU}, 'E', "\xE2\x82\xAC"), "ab\x80", 3, 3},
    };
    for (const KeyCase& c : cases) {
        SCOPED_TRACE(c.name);
        // A new control for each case keeps text and selection from carrying over. The clipboard
        // does carry over, so a case that pastes must fill it first.
        const HWND edit = Control("EDIT", c.initial, WS_BORDER | ES_AUTOHSCROLL, {10, 10, 210, 34});
        // A start of -1 leaves nothing selected. The rows count on the caret being after the last
        // character: Backspace on "abc" has to give "ab".
        SendMessage(edit, EM_SETSEL, WPARAM(-1), LPARAM(-1));
        // Keyboard input goes to the window with the focus, so this must come before the script is
        // played.
        SetFocus(edit);
        c.script(display);
        Play();
        EXPECT_EQ(TextOf(edit), c.text);
        EXPECT_EQ(Selection(edit), std::make_pair(c.start, c.end));
        DestroyWindow(edit);
    }
}
