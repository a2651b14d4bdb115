// The single-line edit's messages: EN_CHANGE after each change of the text,
// typed or set by the program, and only then; the focus notifications; the
// text limit; the selection calls; read-only and digits-only edits.
#include "platform/afx/edit.h"
#include "platform/user/dialog.h"
#include "tests/controls/text_control_fixture.h"

using EditMessages = TextControlTest;

namespace {

// One way to change, or not change, an edit that starts as "200" with the caret at 3. An empty
// textsAtChange means that no EN_CHANGE may come at all.
struct ChangeCase {
    const char* name;
    std::function<void(plat::MemoryDisplay&, HWND)> act;
    std::vector<std::string> textsAtChange;  // the control's text each time EN_CHANGE came
};

}  // namespace

TEST_F(EditMessages, EnChangeComesAfterEveryChangeOfTheTextAndOnlyThen)
{
    // Each typed character counts as a change of its own, so "ab" gives two entries, "200a" and
    // "200ab". EM_REPLACESEL with nothing selected inserts at the caret: "0" at position 3 makes
    // "2000".
    const std::vector<ChangeCase> cases = {
        {"typing", [](plat::MemoryDisplay& d, HWND) { d.Type("ab"); }, {"200a", "200ab"}},
        {"Backspace", [](plat::MemoryDisplay& d, HWND) { d.Key(VK_BACK); }, {"20"}},
        {"SetWindowText with a new text", [](plat::MemoryDisplay&, HWND e) { SetWindowText(e, "150"); }, {"150"}},
        {"SetWindowText with the same text", [](plat::MemoryDisplay&, HWND e) { SetWindowText(e, "200"); }, {}},
        {"EM_REPLACESEL", [](plat::MemoryDisplay&, HWND e) { SendMessage(e, EM_REPLACESEL, 0, LPARAM("0")); }, {"2000"}},
        {"EM_REPLACESEL of nothing with nothing", [](plat::MemoryDisplay&, HWND e) { SendMessage(e, EM_REPLACESEL, 0, LPARAM("")); }, {}},
        {"moving and selecting",
         [](plat::MemoryDisplay& d, HWND) { d.Key(VK_HOME).Key(VK_RIGHT).KeyDown(VK_SHIFT).Key(VK_END).KeyUp(VK_SHIFT); }, {}},
        {"Backspace at the start and Delete at the end",
         [](plat::MemoryDisplay& d, HWND) { d.Key(VK_DELETE).Key(VK_HOME).Key(VK_BACK); }, {}},
        {"copying", [](plat::MemoryDisplay& d, HWND) { d.KeyDown(VK_CONTROL).Key('A').Key('C').KeyUp(VK_CONTROL); }, {}},
    };
    for (const ChangeCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND edit = Control("EDIT", "200", WS_BORDER | ES_AUTOHSCROLL, {10, 10, 110, 30});
        SendMessage(edit, EM_SETSEL, 3, 3);
        SetFocus(edit);
        std::vector<std::string> texts;
        // The text is read inside the handler, which proves that the control already holds the new
        // text when the notification arrives. Reading it after Play would show the final text
        // alone and miss the steps between.
        On(WM_COMMAND, [&](HWND, WPARAM wParam, LPARAM lParam) {
            if (HIWORD(wParam) == EN_CHANGE)
                texts.push_back(TextOf(reinterpret_cast<HWND>(lParam)));
            return LRESULT(0);
        });
        c.act(display, edit);
        Play();
        EXPECT_EQ(texts, c.textsAtChange);
        DestroyWindow(edit);
    }
}

TEST_F(EditMessages, FocusChangesAreNotifiedWithTheControlsId)
{
    const HWND edit = Control("EDIT", "", WS_BORDER, {10, 10, 110, 30}, 42);
    SetFocus(edit);
    SetFocus(parent);
    EXPECT_EQ(Commands(edit), (std::vector<UINT>{EN_SETFOCUS, EN_KILLFOCUS}));
    // DLGC_HASSETSEL tells a dialog manager that the control understands EM_SETSEL, so that it can
    // select the text when it moves the focus there. The other two flags keep characters and arrow
    // keys for the edit.
    EXPECT_EQ(SendMessage(edit, WM_GETDLGCODE, 0, 0), DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS);
}

TEST_F(EditMessages, TheLimitStopsTypingAndPastingButNotTheProgram)
{
    const HWND edit = Control("EDIT", "", WS_BORDER | ES_AUTOHSCROLL, {10, 10, 110, 30});
    EXPECT_EQ(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 30000);
    // With a limit of 3, "123" goes in and "4" and "5" are refused. The checks ask for at least
    // one beep and one EN_MAXTEXT, not for an exact number.
    SendMessage(edit, EM_LIMITTEXT, 3, 0);
    SetFocus(edit);
    display.Type("12345");
    Play();
    EXPECT_EQ(TextOf(edit), "123");
    EXPECT_GE(display.BeepCount(), 1);
    EXPECT_GE(CommandCount(edit, EN_MAXTEXT), 1);

    // A paste takes what fits in place of the selection.
    SendMessage(edit, EM_SETSEL, 1, 3);
    // The selection 1 to 3 covers "23" of "123". Replacing it leaves one character and room for
    // two under the limit of 3, so "ab" is taken from the clipboard and the result is "1ab".
    plat::SetClipboardText("abcdef");
    display.KeyDown(VK_CONTROL).Key('V').KeyUp(VK_CONTROL);
    Play();
    EXPECT_EQ(TextOf(edit), "1ab");

    // The limit of 3 still stands here, yet all six characters are kept: it binds the user's
    // input, not SetWindowText.
    SetWindowText(edit, "123456");
    EXPECT_EQ(TextOf(edit), "123456");
    // A limit of 0 asks for the largest one the control allows, not for an edit that takes
    // nothing.
    SendMessage(edit, EM_LIMITTEXT, 0, 0);
    EXPECT_GT(SendMessage(edit, EM_GETLIMITTEXT, 0, 0), 30000);
}

TEST_F(EditMessages, TheClassLibrarysSelectionCalls)
{
    CEdit edit;
    ASSERT_TRUE(edit.Create(WS_CHILD | WS_VISIBLE | WS_BORDER | ES_AUTOHSCROLL, CRect(10, 10, 110, 30),
                            CWnd::FromHandle(parent), kId));
    edit.SetWindowText("200");
    // From 0 to -1 selects the whole text. GetSel packs the start in the low word and the end in
    // the high word, so "200" gives MAKELONG(0, 3).
    edit.SetSel(0, -1);
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(0, 3)));

    // A reversed range selects the same characters.
    edit.SetSel(3, 1);
    int start = -1;
    int end = -1;
    edit.GetSel(start, end);
    EXPECT_EQ(std::make_pair(start, end), std::make_pair(1, 3));
    // Replaces positions 1 to 3 of "200", leaving "2" before the new "xy". The caret then stands
    // after the inserted text, at 3.
    edit.ReplaceSel("xy");
    EXPECT_EQ(TextOf(edit), "2xy");
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(3, 3)));

    // A start of -1 drops the selection; positions past the end stop there.
    edit.SetSel(0, -1);
    edit.SetSel(-1, 0);
    edit.GetSel(start, end);
    // Only the absence of a selection is checked, not where the caret went.
    EXPECT_EQ(start, end);
    edit.SetSel(1, 99);
    EXPECT_EQ(edit.GetSel(), DWORD(MAKELONG(1, 3)));

    edit.LimitText(5);
    EXPECT_EQ(edit.GetLimitText(), 5u);
    EXPECT_TRUE(edit.SetReadOnly());
    EXPECT_TRUE(edit.GetStyle() & ES_READONLY);
    edit.SetReadOnly(FALSE);
    EXPECT_FALSE(edit.GetStyle() & ES_READONLY);
}

TEST_F(EditMessages, ReadOnlyAndDigitsOnlyEditsRefuseWhatTheyMustNotTake)
{
    const HWND readOnly = Control("EDIT", "fixe", WS_BORDER | ES_READONLY, {10, 10, 110, 30}, 1);
    SetFocus(readOnly);
    display.Type("x").Key(VK_BACK).Key(VK_DELETE);
    Play();
    EXPECT_EQ(TextOf(readOnly), "fixe");
    // The program may still change it.
    SendMessage(readOnly, EM_REPLACESEL, 0, LPARAM("!"));
    EXPECT_EQ(TextOf(readOnly), "!fixe");

    const HWND digits = Control("EDIT", "", WS_BORDER | ES_NUMBER, {10, 40, 110, 60}, 2);
    SetFocus(digits);
    // The display's count runs on through the test and the refused keys above may have added to
    // it, so the check below compares with this value. Only the "a" of "1a2" may beep.
    const int beeps = display.BeepCount();
    display.Type("1a2");
    Play();
    EXPECT_EQ(TextOf(digits), "12");
    EXPECT_EQ(display.BeepCount(), beeps + 1);
}

TEST_F(EditMessages, WithoutAutoScrollTypingStopsAtTheRightEdge)
{
    const HWND edit = Control("EDIT", "", WS_BORDER, {10, 10, 60, 30});
    SetFocus(edit);
    // Forty wide letters cannot fit in a control 50 pixels across. How many do depends on the
    // font, so the checks set bounds: some text, fewer than 40 characters, and a width inside the
    // client area.
    display.Type(std::string(40, 'W'));
    Play();
    const std::string text = TextOf(edit);
    EXPECT_FALSE(text.empty());
    EXPECT_LT(text.size(), 40u);
    RECT client;
    GetClientRect(edit, &client);
    EXPECT_LT(Extent(text, text.size()), client.right);
}

TEST_F(EditMessages, TextMessagesCarryCp1252Bytes)
{
    const HWND edit = Control("EDIT", "Temp\xE9rature", WS_BORDER, {10, 10, 210, 30});
    // The length counts cp1252 bytes, with \xE9 as one; in UTF-8 the same word would take 12.
    EXPECT_EQ(GetWindowTextLength(edit), 11);
    char small[5];
    // Five bytes hold four characters and the closing NUL. The text is cut to fit, and the
    // returned count leaves out the NUL.
    EXPECT_EQ(GetWindowText(edit, small, int(sizeof small)), 4);
    EXPECT_STREQ(small, "Temp");
    EXPECT_EQ(TextOf(edit), "Temp\xE9rature");
    // A null pointer is accepted and empties the text.
    SetWindowText(edit, nullptr);
    EXPECT_EQ(TextOf(edit), "");
}
