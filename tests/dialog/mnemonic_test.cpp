// Mnemonics: Alt with the letter after a single '&' of a button's or a
// static's text (or the letter alone while a button has the focus) clicks the
// button or gives the focus to the tab stop after the static.
#include "tests/dialog/dialog_fixture.h"

namespace {

// What a push button that is not the default answers to WM_GETDLGCODE; DLGC_BUTTON lets a mnemonic
// click it.
constexpr LRESULT kPushButton = DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON;

struct MnemonicCase {
    const char* name;
    int focus;          // the control focused before
    bool alt;           // typed with Alt held
    const char* typed;  // UTF-8
    std::vector<int> commands;
    int focusAfter;
    std::size_t unmatched;  // the characters that reach the focus as typed
};

class Mnemonics : public DialogTest {
protected:
    // These codes tell the dialog what each control is: 2 takes characters like an edit, 1 and 8
    // are statics, 12 is a button but no push button, and the others are push buttons.
    Mnemonics()
    {
        Codes()[1] = DLGC_STATIC;
        Codes()[2] = DLGC_WANTCHARS | DLGC_HASSETSEL;
        for (int id : {3, 4, 5, 6, 7, 9, 10, 11, 13})
            Codes()[id] = kPushButton;
        Codes()[8] = DLGC_STATIC;
        Codes()[12] = DLGC_BUTTON;
    }

    static HWND CreateForm()
    {
        const RECT at{0, 0, 5, 5};
        // Labels hold one byte per character, \xE9 for a small e with an acute accent, while typed
        // text is UTF-8, \xC3\xA9 for the same letter. The order of the items is the order of the
        // search.
        const HWND dialog = Create(Dialog(
            {Item(1, SS_LEFT, at, "&Nom"), Item(2, WS_TABSTOP, at, "&Texte tap\xE9"),
             Item(3, WS_TABSTOP, at, "&Valider"), Item(4, WS_TABSTOP | WS_DISABLED, at, "&Annuler"),
             Item(5, WS_TABSTOP, at, "Poids && &Masse"), Item(6, WS_TABSTOP, at, "&Aide"),
             Item(7, WS_TABSTOP, at, "&Zoom"), Item(8, SS_NOPREFIX, at, "&Brut"), Item(9, WS_TABSTOP, at, "\xC9&lan"),
             Item(10, WS_TABSTOP, at, "&Suivant"), Item(11, WS_TABSTOP, at, "&Stop"),
             Item(12, WS_TABSTOP, at, "INFO"), Item(13, WS_TABSTOP, at, "&\xC9t\xE9")},
            WS_VISIBLE));
        ShowWindow(GetDlgItem(dialog, 7), SW_HIDE);
        return dialog;
    }

    static void RunDialog(HWND dialog)
    {
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0))
            if (!IsDialogMessage(dialog, &msg)) {
                TranslateMessage(&msg);
                DispatchMessage(&msg);
            }
    }
};

}  // namespace

TEST_F(Mnemonics, ALetterClicksTheNextEnabledVisibleControlThatUnderlinesIt)
{
    // Searches start after the focused control and wrap: from 3, "n" passes the end and finds the
    // static 1, whose next tab stop is 2. In "le", the "l" clicks 9 and the "e" reaches the focus,
    // hence one unmatched character.
    const MnemonicCase cases[] = {
        {"Alt+V clicks Valider, the focus stays", 2, true, "v", {3}, 2, 0},
        {"in capitals too", 2, true, "V", {3}, 2, 0},
        {"a static gives the focus to the tab stop after it", 3, true, "n", {}, 2, 0},
        {"a disabled button is passed over for the next one", 2, true, "a", {6}, 2, 0},
        {"a hidden button has none", 2, true, "z", {}, 2, 1},
        {"&& is an ampersand, and the letter after it no mnemonic", 2, true, "&p", {}, 2, 2},
        {"the single & after it is", 2, true, "m", {5}, 2, 0},
        {"a static without prefixes has none", 2, true, "b", {}, 2, 1},
        {"an edit's own text has none", 3, true, "t", {}, 3, 1},
        {"a button named without & has none", 3, true, "i", {}, 3, 1},
        {"the letter after the & counts, not the first", 2, true, "le", {9}, 2, 1},
        {"accented capitals match small letters", 2, true, "\xC3\xA9", {13}, 2, 0},
        {"the search starts after the focus", 10, true, "s", {11}, 10, 0},
        {"and goes round the end", 11, true, "s", {10}, 11, 0},
        {"without Alt, a focused button takes the letter as a mnemonic", 12, false, "a", {6}, 12, 0},
        {"a focused push button its own letter too", 3, false, "V", {3}, 3, 0},
        {"a control that takes characters types them", 2, false, "va", {}, 2, 2},
        {"letters nobody underlines do nothing", 3, true, "qx5", {}, 3, 3},
    };
    for (const MnemonicCase& c : cases) {
        SCOPED_TRACE(c.name);
        const HWND dialog = CreateForm();
        SetFocus(GetDlgItem(dialog, c.focus));
        // Creating the form and setting the focus log messages too; clearing here leaves only what
        // the typed input causes.
        Log().clear();
        if (c.alt)
            display.KeyDown(VK_MENU);
        display.Type(c.typed);
        if (c.alt)
            display.KeyUp(VK_MENU);
        RunDialog(dialog);
        EXPECT_EQ(Commands(dialog), c.commands);
        EXPECT_EQ(GetDlgCtrlID(GetFocus()), c.focusAfter);
        // With Alt held a character arrives as WM_SYSCHAR, otherwise as WM_CHAR. It is counted at
        // the control that had the focus before typing, so a matched letter must leave no entry
        // there.
        EXPECT_EQ(Entries(GetDlgItem(dialog, c.focus), c.alt ? WM_SYSCHAR : WM_CHAR).size(), c.unmatched);
        EXPECT_EQ(display.BeepCount(), 0);
        // Each case gets a new form, so a focus moved by one case cannot reach the next.
        DestroyWindow(dialog);
    }
}

TEST_F(Mnemonics, AMnemonicsClickIsTheButtonsCommandToTheDialog)
{
    const HWND dialog = CreateForm();
    // The full sequence of key and character messages still gives a single command: the letter's
    // character is matched, and neither its press nor its release clicks again.
    display.KeyDown(VK_MENU).KeyDown('V').Type("v").KeyUp('V').KeyUp(VK_MENU);
    RunDialog(dialog);
    const std::vector<Received> commands = Entries(dialog, WM_COMMAND);
    ASSERT_EQ(commands.size(), 1u);
    EXPECT_EQ(commands[0].wParam, MAKEWPARAM(3, 0)) << "BN_CLICKED from Valider";
    EXPECT_EQ(commands[0].lParam, reinterpret_cast<LPARAM>(GetDlgItem(dialog, 3)));
}
