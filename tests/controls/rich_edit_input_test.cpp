// The rich edit pane under the user's hand: the caret and the selection by
// mouse and keyboard, copying to the clipboard, and typing, which changes a
// read-only pane not at all and edits one that is not.
#include "tests/controls/rich_edit_fixture.h"

#include <functional>

#include "platform/controls/edit_control.h"

namespace {

// "Première", a line break, "ligne deux", then a second paragraph.
const char* const kTwoParagraphs = "{\\rtf1\\ansi Premi\\'e8re\\line ligne deux\\par Seconde phrase}";
// Positions in the pane are byte offsets into this string: the line break is one byte at 8,
// "ligne" starts at 9, "deux" at 15, the paragraph end takes two bytes at 19 and 20, "Seconde"
// starts at 21, "phrase" at 29, and the length is 35.
const std::string kText = "Premi\xE8re\nligne deux\r\nSeconde phrase";

class RichEditInputTest : public RichEditTest {
public:
    // The pane member is created before this body runs, and the base constructor has by then
    // registered the class and made the parent, so there is a window to stream into.
    RichEditInputTest() { Stream(pane, kTwoParagraphs); }

    // Only adds to the display's script; the keys reach the pane when the test calls Play.
    // Returning the fixture lets two chords follow one another.
    RichEditInputTest& Chord(UINT modifier, UINT key)
    {
        display.KeyDown(modifier).Key(key).KeyUp(modifier);
        return *this;
    }
    // The position of the first byte of the text in the pane's text.
    static LONG At(const char* text) { return LONG(kText.find(text)); }

    HWND pane = Pane();
};

TEST_F(RichEditInputTest, AReadOnlyPaneRefusesEveryChangeWithABeep)
{
    // Gives the paste cases something to insert, and gives a refused cut something it could
    // wrongly replace.
    plat::SetClipboardText("coll\xE9");
    display.Click(ScreenPointOf(pane, At("ligne")));
    Play();
    ASSERT_EQ(GetFocus(), pane);
    struct Case {
        const char* name;
        std::function<void()> act;
    };
    // The actions are functions so that each one is scripted inside the loop, after its beep count
    // is taken. The two cut cases select everything first, so that the refusal cannot be put down
    // to an empty selection.
    const std::vector<Case> cases = {
        {"typing", [&] { display.Type("abc"); }},
        {"Enter", [&] { display.Type("\r"); }},
        {"Backspace", [&] { display.Type("\b"); }},
        {"Delete", [&] { display.Key(VK_DELETE); }},
        {"Ctrl+V", [&] { Chord(VK_CONTROL, 'V'); }},
        {"Shift+Insert", [&] { Chord(VK_SHIFT, VK_INSERT); }},
        {"Ctrl+X on a selection", [&] { Chord(VK_CONTROL, 'A').Chord(VK_CONTROL, 'X'); }},
        {"Shift+Delete on a selection", [&] { Chord(VK_CONTROL, 'A').Chord(VK_SHIFT, VK_DELETE); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The count runs on through the whole test, so each case compares with the value just
        // before it.
        const int beeps = display.BeepCount();
        c.act();
        Play();
        EXPECT_EQ(TextOf(pane), kText);
        EXPECT_GT(display.BeepCount(), beeps);
    }
    // Sent straight to the pane, these messages pass by the keyboard handling and must be refused
    // there too.
    for (const UINT message : {WM_PASTE, WM_CUT, WM_CLEAR})
        SendMessage(pane, message, 0, 0);
    EXPECT_EQ(TextOf(pane), kText);
    EXPECT_EQ(plat::GetClipboardText(), "coll\xE9") << "a refused cut copies nothing";
    Stream(pane, "{\\rtf1 encore}");
    EXPECT_EQ(TextOf(pane), "encore") << "streaming still works";
}

TEST_F(RichEditInputTest, WithoutReadOnlyTypingEditsThePlainText)
{
    EXPECT_TRUE(SendMessage(pane, EM_SETREADONLY, FALSE, 0));
    EXPECT_FALSE(GetWindowLong(pane, GWL_STYLE) & ES_READONLY);
    display.Click(ScreenPointOf(pane, At("Seconde")));
    // "La " is typed, Left steps back over the space, and Backspace removes the "a". The Enter
    // that follows splits the paragraph between "L" and the space.
    display.Type("La ").Key(VK_LEFT).Type("\b");
    display.Type("\r");
    Play();
    EXPECT_EQ(TextOf(pane), "Premi\xE8re\nligne deux\r\nL\r\n Seconde phrase");
    plat::SetClipboardText("un\r\ndeux");
    // Ctrl stays down over Home and V, so the paste goes in at the start of the text. Delete,
    // pressed after Ctrl is up, takes the "P" that followed the pasted text.
    display.KeyDown(VK_CONTROL).Key(VK_HOME).Key('V').KeyUp(VK_CONTROL).Key(VK_DELETE);
    Play();
    EXPECT_EQ(TextOf(pane), "un\r\ndeuxremi\xE8re\nligne deux\r\nL\r\n Seconde phrase");
    // Shift+End selects "remi\xE8re" up to the line break but not the break itself. After the cut,
    // the first Delete takes that one-byte break, and End with the second Delete takes the two
    // bytes of the paragraph end in one go.
    display.KeyDown(VK_SHIFT).Key(VK_END).KeyUp(VK_SHIFT);
    Chord(VK_CONTROL, 'X');
    display.Key(VK_DELETE).Key(VK_END).Key(VK_DELETE);
    Play();
    EXPECT_EQ(plat::GetClipboardText(), "remi\xE8re");
    EXPECT_EQ(TextOf(pane), "un\r\ndeuxligne deuxL\r\n Seconde phrase") << "a line break and a paragraph end deleted";
    EXPECT_EQ(display.BeepCount(), 0);
    SendMessage(pane, EM_SETREADONLY, TRUE, 0);
    EXPECT_TRUE(GetWindowLong(pane, GWL_STYLE) & ES_READONLY);
}

// Alt combinations are the dialog's: neither pane types, deletes or beeps.
TEST_F(RichEditInputTest, AltCombinationsChangeNothingInEitherPaneAndNeverBeep)
{
    display.Click(ScreenPointOf(pane, At("ligne")));
    Play();
    ASSERT_EQ(GetFocus(), pane);
    for (const BOOL readOnly : {TRUE, FALSE}) {
        SCOPED_TRACE(readOnly ? "read-only" : "writable");
        SendMessage(pane, EM_SETREADONLY, readOnly, 0);
        display.KeyDown(VK_MENU).KeyDown('X').Type("x").KeyUp('X');
        // Alt is released last, so Backspace and Delete also arrive as Alt combinations. Without
        // Alt, the read-only pane would beep at them.
        display.Key(VK_BACK).Key(VK_DELETE).KeyUp(VK_MENU);
        Play();
        EXPECT_EQ(TextOf(pane), kText);
        EXPECT_EQ(display.BeepCount(), 0);
    }
}

TEST_F(RichEditInputTest, TheMouseSelectsByDragDoubleClickAndShiftClick)
{
    // ScreenPointOf gives a point one pixel into a character, so a press there puts the caret
    // before it. This drag runs from 9 to 17.
    display.Press(ScreenPointOf(pane, At("ligne"))).MoveMouse(ScreenPointOf(pane, At("deux") + 2));
    display.Release(ScreenPointOf(pane, At("deux") + 2));
    Play();
    EXPECT_EQ(GetFocus(), pane);
    EXPECT_EQ(Selection(pane), Range(At("ligne"), At("deux") + 2));
    // The pause keeps the first click from pairing with the mouse button's last use; the two
    // clicks that follow at one point make the double-click.
    display.Pause(1000).Click(ScreenPointOf(pane, At("phrase") + 2)).Click(ScreenPointOf(pane, At("phrase") + 2));
    Play();
    EXPECT_EQ(Selection(pane), Range(At("phrase"), LONG(kText.size()))) << "a double-click selects the word";
    display.Pause(1000).Click(ScreenPointOf(pane, At("Seconde") + 1)).Click(ScreenPointOf(pane, At("Seconde") + 1));
    Play();
    EXPECT_EQ(Selection(pane), Range(At("Seconde"), At("phrase"))) << "with the space after it";
    display.Pause(1000).Click(ScreenPointOf(pane, At("ligne")));
    // The plain click sets the anchor at 9, and the Shift click moves only the other end, to 21.
    display.KeyDown(VK_SHIFT).Click(ScreenPointOf(pane, At("Seconde"))).KeyUp(VK_SHIFT);
    Play();
    EXPECT_EQ(Selection(pane), Range(At("ligne"), At("Seconde")));
    // Dragged below the text, the selection reaches its end.
    display.Pause(1000).Press(ScreenPointOf(pane, 0)).MoveMouse({300, 250}).Pause(500).Release({300, 250});
    Play();
    EXPECT_EQ(Selection(pane), Range(0, LONG(kText.size())));
}

TEST_F(RichEditInputTest, ShiftWithTheArrowsAndHomeAndEndExtendsTheSelection)
{
    display.Click(ScreenPointOf(pane, 0));
    Play();
    struct Step {
        UINT key;
        bool shift;
        bool control;
        Range selection;
    };
    const LONG line = At("ligne");
    const LONG paragraphEnd = At("\r\n");
    const LONG end = LONG(kText.size());
    // Each step goes on from the selection the last one left. Shift+Right crosses the paragraph
    // end from 19 to 21 in one move, and Shift+Home at 21 stays, being at a line start already.
    // Without Shift, an arrow only collapses a selection, Right to its end at 19 and Left to its
    // start at 9. The last Ctrl+Right stops at the line break, 8, not at the next line's first
    // word.
    for (const Step& step :
         {Step{VK_RIGHT, true, false, {0, 1}}, Step{VK_END, true, false, {0, At("\n")}},
          Step{VK_RIGHT, true, false, {0, line}}, Step{VK_END, true, false, {0, paragraphEnd}},
          Step{VK_RIGHT, true, false, {0, At("Seconde")}}, Step{VK_HOME, true, false, {0, At("Seconde")}},
          Step{VK_LEFT, true, false, {0, paragraphEnd}}, Step{VK_RIGHT, false, false, {paragraphEnd, paragraphEnd}},
          Step{VK_HOME, false, false, {line, line}}, Step{VK_RIGHT, true, true, {line, At("deux")}},
          Step{VK_END, true, true, {line, end}}, Step{VK_LEFT, false, false, {line, line}},
          Step{VK_UP, false, false, {0, 0}}, Step{VK_RIGHT, false, true, {At("\n"), At("\n")}}}) {
        SCOPED_TRACE(testing::Message() << "key " << step.key << (step.shift ? " with Shift" : ""));
        if (step.control)
            display.KeyDown(VK_CONTROL);
        if (step.shift)
            display.KeyDown(VK_SHIFT);
        display.Key(step.key);
        if (step.shift)
            display.KeyUp(VK_SHIFT);
        if (step.control)
            display.KeyUp(VK_CONTROL);
        Play();
        EXPECT_EQ(Selection(pane), step.selection);
    }
    // Down goes to the next line, near the same x.
    display.KeyDown(VK_SHIFT).Key(VK_DOWN).KeyUp(VK_SHIFT);
    Play();
    // Selection gives the lower position first; Down moves forward from 8, so the first is the
    // anchor and the second the caret.
    const auto [anchor, caret] = Selection(pane);
    EXPECT_EQ(anchor, At("\n"));
    EXPECT_GT(caret, line);
    EXPECT_EQ(ScreenPointOf(pane, caret).y, ScreenPointOf(pane, line).y);
    // The caret can stand only between characters, so it lands near the old x rather than on it.
    EXPECT_NEAR(ScreenPointOf(pane, caret).x, ScreenPointOf(pane, anchor).x, 6);
}

TEST_F(RichEditInputTest, CopyingGivesTheSelectionWithLineEndsInCodePage1252)
{
    SetFocus(pane);
    Chord(VK_CONTROL, 'A').Chord(VK_CONTROL, 'C');
    Play();
    EXPECT_EQ(Selection(pane), Range(0, LONG(kText.size())));
    // The lone line break of the pane's text becomes a carriage return and line feed on the
    // clipboard, while the paragraph end, which has both already, is not doubled.
    EXPECT_EQ(plat::GetClipboardText(), "Premi\xE8re\r\nligne deux\r\nSeconde phrase");
    Select(pane, At("deux"), At("phrase"));
    Chord(VK_CONTROL, VK_INSERT);
    Play();
    EXPECT_EQ(plat::GetClipboardText(), "deux\r\nSeconde ");
    Select(pane, 0, 5);
    // A sent message is handled before SendMessage returns, so no Play is needed.
    SendMessage(pane, WM_COPY, 0, 0);
    EXPECT_EQ(plat::GetClipboardText(), "Premi");
    Select(pane, 3, 3);
    SendMessage(pane, WM_COPY, 0, 0);
    EXPECT_EQ(plat::GetClipboardText(), "Premi") << "an empty selection copies nothing";
}

}  // namespace
