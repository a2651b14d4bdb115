// The dialog manager: templates to windows, the dialog font and units, the
// first focus, the dialog keys, the default procedure and modal runs.
#include "tests/dialog/dialog_fixture.h"

#include "platform/base/handles.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"

namespace {

constexpr int kFrame = 3;  // the dialog frame of DS_MODALFRAME

TEST_F(DialogTest, TemplateUnitsBecomePixelsWithTheDialogFontsBaseUnits)
{
    const HWND dialog = Create(GasTemplateOfTestControls());
    ASSERT_TRUE(dialog);
    // With 6 by 13 base units, x scales by 6/4 and y by 13/8, rounded to the nearest pixel: 43 *
    // 13 / 8 is 69.875 and gives 70, and 234 gives 380.25, so 380. MapDialogRect below must agree
    // with the rectangle the control was created with.
    EXPECT_EQ(ClientRectOf(dialog, 1000), (RECT{9, 70, 225, 380}));
    EXPECT_EQ(ClientRectOf(dialog, 1015), (RECT{0, 3, 374, 24}));
    RECT units{6, 43, 150, 234};
    ASSERT_TRUE(MapDialogRect(dialog, &units));
    EXPECT_EQ(units, (RECT{9, 70, 225, 380}));

    RECT client;
    GetClientRect(dialog, &client);
    EXPECT_EQ(client, (RECT{0, 0, 375, 392}));
    // At (0, 0) in its template: centred on the work area, frame included.
    RECT window;
    GetWindowRect(dialog, &window);
    const int width = 375 + 2 * kFrame;
    const int height = 392 + 2 * kFrame;
    // 375 and 392 with the frame on both sides make 381 by 398. Both odd horizontal sums round
    // down, 643 / 2 to 321 and 1405 / 2 to 702, so the expected width stays 381.
    EXPECT_EQ(window, (RECT{(1024 - width) / 2, (768 - height) / 2, (1024 + width) / 2, (768 + height) / 2}));
    EXPECT_TRUE(GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

TEST_F(DialogTest, ADialogPlacedByItsTemplateStaysThereWithoutAFrameOfItsOwn)
{
    const HWND dialog = Create(Dialog({}, 0, {10, 16, 100, 40}));
    RECT window;
    GetWindowRect(dialog, &window);
    // 10 and 16 units become 15 and 26 pixels, and 100 by 40 units become 150 by 65. The window
    // rectangle is exactly that size, so no frame was added round the client area.
    EXPECT_EQ(window, (RECT{15, 26, 165, 91}));
    EXPECT_FALSE(GetWindowLong(dialog, GWL_EXSTYLE) & WS_EX_DLGMODALFRAME);
}

TEST_F(DialogTest, TheDialogOwnsItsFontAndGivesItToEveryControl)
{
    const std::size_t fonts = plat::LiveHandleCount(plat::HandleKind::Font);
    const HWND dialog = Create(Dialog({Item(1, 0, {0, 0, 10, 10}), Item(2, 0, {0, 20, 10, 10})}));
    const auto font = reinterpret_cast<HFONT>(SendMessage(dialog, WM_GETFONT, 0, 0));
    ASSERT_TRUE(font);
    LOGFONT logFont{};
    ASSERT_EQ(GetObject(font, sizeof logFont, &logFont), int(sizeof logFont));
    EXPECT_STREQ(logFont.lfFaceName, "MS Sans Serif");
    // -(8 * 96 / 72) is -10.67, rounded to -11; the minus sign asks for character height rather
    // than cell height.
    EXPECT_EQ(logFont.lfHeight, -11) << "8 points at 96 dots per inch";
    for (int id : {1, 2}) {
        // One WM_SETFONT for each control, carrying the dialog's own handle: the controls borrow
        // the font, so the live count rises by one and not by three.
        const auto set = Entries(GetDlgItem(dialog, id), WM_SETFONT);
        ASSERT_EQ(set.size(), 1u) << id;
        EXPECT_EQ(set[0].wParam, WPARAM(reinterpret_cast<UINT_PTR>(font)));
    }
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Font), fonts + 1);
    DestroyWindow(dialog);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Font), fonts);
}

TEST_F(DialogTest, ControlsComeInTemplateOrderWithTheirClassTextStylesAndIds)
{
    // DefWindowProc alone keeps the text and styles here, so the checks see what the dialog
    // manager passed on. The template spells the class three ways because class names match
    // without regard to case, and GetClassName gives back the registered spelling.
    WNDCLASS wc{};
    wc.lpfnWndProc = &DefWindowProc;
    wc.lpszClassName = "Labelled";
    RegisterClass(&wc);
    const HWND dialog = Create(Dialog({Item(7, WS_TABSTOP | 0x81, {1, 2, 3, 4}, "Un", "LABELLED"),
                                       Item(5, 0, {1, 2, 3, 4}, "Deux", "labelled"),
                                       Item(6, 0, {1, 2, 3, 4}, "", "Labelled")}));
    ASSERT_TRUE(dialog);
    std::vector<int> ids;
    for (HWND child = GetWindow(dialog, GW_CHILD); child; child = GetWindow(child, GW_HWNDNEXT))
        ids.push_back(GetDlgCtrlID(child));
    EXPECT_EQ(ids, (std::vector<int>{7, 5, 6}));
    char text[16];
    GetDlgItemText(dialog, 7, text, sizeof text);
    EXPECT_STREQ(text, "Un");
    EXPECT_EQ(DWORD(GetWindowLong(GetDlgItem(dialog, 7), GWL_STYLE)), WS_CHILD | WS_VISIBLE | WS_TABSTOP | 0x81);
    GetClassName(GetDlgItem(dialog, 5), text, sizeof text);
    EXPECT_STREQ(text, "Labelled");
    EXPECT_TRUE(SetDlgItemText(dialog, 6, "Trois"));
    GetDlgItemText(dialog, 6, text, sizeof text);
    EXPECT_STREQ(text, "Trois");
    // The buffer still holds "Trois" here, so the empty string proves that a missing control
    // clears it rather than leaving old text.
    EXPECT_EQ(GetDlgItemText(dialog, 99, text, sizeof text), 0u);
    EXPECT_STREQ(text, "");
}

TEST_F(DialogTest, ADialogThatCannotBeMadeLeavesNothingBehind)
{
    const std::size_t handles = plat::LiveHandleCount();
    EXPECT_EQ(DialogBoxParam(nullptr, MAKEINTRESOURCE(4242), nullptr, &DialogTest::DialogProc, 0), -1);
    EXPECT_EQ(CreateDialogParam(nullptr, MAKEINTRESOURCE(4242), nullptr, &DialogTest::DialogProc, 0), nullptr);
    // The first control's class is known and the second's is not, so creation fails midway and
    // must leave neither a window nor a handle.
    EXPECT_EQ(Create(Dialog({Item(1, 0, {0, 0, 5, 5}), Item(2, 0, {0, 0, 5, 5}, "", "NOSUCHCLASS")})), nullptr);
    EXPECT_TRUE(Entries(nullptr, WM_INITDIALOG).empty());
    EXPECT_EQ(GetTopWindow(nullptr), nullptr);
    EXPECT_EQ(plat::LiveHandleCount(), handles);
}

TEST_F(DialogTest, TheFirstTabStopGetsTheFocusWhenInitDialogSaysSo)
{
    const auto dialogOf = [] {
        return Dialog({Item(1, 0, {0, 0, 5, 5}), Item(2, WS_TABSTOP | WS_DISABLED, {0, 0, 5, 5}),
                       Item(3, WS_TABSTOP, {0, 0, 5, 5}), Item(4, WS_TABSTOP, {0, 0, 5, 5})},
                      WS_VISIBLE);
    };
    // Set before the dialog exists because the first focus is given during creation, which is when
    // control 3's code is looked at.
    Codes()[3] = DLGC_HASSETSEL;
    bool visibleDuringInit = true;
    // Returning the creation parameter lets one handler serve both runs: TRUE asks the dialog
    // manager to set the focus, FALSE tells it to leave the focus alone.
    On(WM_INITDIALOG, [&](HWND dialog, WPARAM, LPARAM param) {
        visibleDuringInit = IsWindowVisible(dialog);
        return INT_PTR(param);
    });
    const HWND focused = Create(dialogOf(), nullptr, TRUE);
    EXPECT_FALSE(visibleDuringInit);
    EXPECT_TRUE(IsWindowVisible(focused)) << "shown after WM_INITDIALOG, as its template asks";
    EXPECT_EQ(GetFocus(), GetDlgItem(focused, 3));
    const auto selections = Entries(GetDlgItem(focused, 3), 0x00B1);
    ASSERT_EQ(selections.size(), 1u) << "an edit's text is selected as it gets the focus";
    EXPECT_EQ(selections[0].lParam, -1);

    // Clears the focus left by the first dialog; otherwise the check after the second could not
    // tell it from a focus newly set.
    SetFocus(nullptr);
    Create(dialogOf(), nullptr, FALSE);
    EXPECT_EQ(GetFocus(), nullptr);
}

struct TabCase {
    // Also the suffix of the test's name, so it may hold only letters, digits and underscores.
    const char* name;
    std::vector<UINT> keys;  // VK_SHIFT before a key holds it for that key
    std::vector<int> focus;  // the control focused after each tab
};

class DialogKeys : public DialogTest, public ::testing::WithParamInterface<TabCase> {};

TEST_P(DialogKeys, TabMovesThroughVisibleEnabledTabStopsAndWrapsRound)
{
    const HWND dialog = Create(Dialog({Item(1, WS_TABSTOP, {0, 0, 5, 5}), Item(2, 0, {0, 0, 5, 5}),
                                       Item(3, WS_TABSTOP | WS_DISABLED, {0, 0, 5, 5}), Item(4, WS_TABSTOP, {0, 0, 5, 5}),
                                       Item(5, WS_TABSTOP, {0, 0, 5, 5})},
                                      WS_VISIBLE));
    // With 5 hidden, 3 disabled and 2 no tab stop, the focus can only go between 1 and 4.
    ShowWindow(GetDlgItem(dialog, 5), SW_HIDE);
    ASSERT_EQ(GetFocus(), GetDlgItem(dialog, 1));
    std::vector<int> focus;
    bool shift = false;
    for (UINT key : GetParam().keys) {
        if (key == VK_SHIFT) {
            shift = true;
            continue;
        }
        if (shift)
            display.KeyDown(VK_SHIFT);
        display.Key(key);
        if (shift)
            display.KeyUp(VK_SHIFT);
        shift = false;
    }
    MSG msg;
    // The loop ends when GetMessage returns zero, after the scripted keys are used up. A Tab press
    // is noted first, but the focus is read only after the message has been handled; the release
    // of the key records nothing.
    while (GetMessage(&msg, nullptr, 0, 0)) {
        const bool tab = msg.message == WM_KEYDOWN && msg.wParam == VK_TAB;
        if (!IsDialogMessage(dialog, &msg)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        if (tab)
            focus.push_back(GetDlgCtrlID(GetFocus()));
    }
    EXPECT_EQ(focus, GetParam().focus);
}

// All start on control 1. Backward goes round from 1 to 4 and then back to 1; Mixed goes to 4,
// back to 1, and to 4 again.
INSTANTIATE_TEST_SUITE_P(Dialog, DialogKeys,
                         ::testing::Values(TabCase{"Forward", {VK_TAB, VK_TAB, VK_TAB}, {4, 1, 4}},
                                           TabCase{"Backward", {VK_SHIFT, VK_TAB, VK_SHIFT, VK_TAB}, {4, 1}},
                                           TabCase{"Mixed", {VK_TAB, VK_SHIFT, VK_TAB, VK_TAB}, {4, 1, 4}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DialogTest, EnterAndEscapeBecomeCommandsUnlessTheControlKeepsThem)
{
    // Template order, not id order, sets the path of Tab: 10, 12, then 11. The third Tab goes to
    // 11 too, which keeps it, so the focus ends there.
    const HWND dialog = Create(Dialog({Item(10, WS_TABSTOP, {0, 0, 5, 5}), Item(12, WS_TABSTOP, {0, 0, 5, 5}),
                                       Item(11, WS_TABSTOP, {0, 0, 5, 5})},
                                      WS_VISIBLE));
    Codes()[11] = DLGC_WANTALLKEYS;
    Codes()[12] = DLGC_UNDEFPUSHBUTTON;
    display.Key(VK_RETURN).Key(VK_ESCAPE).Key(VK_TAB).Key(VK_RETURN).Key(VK_TAB);
    display.Key(VK_RETURN).Key(VK_ESCAPE).Key(VK_TAB);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        IsDialogMessage(dialog, &msg);
    EXPECT_EQ(Commands(dialog), (std::vector<int>{IDOK, IDCANCEL, 12}))
        << "10 leaves both keys to the dialog, Enter presses the focused push button 12, 11 keeps every key";
    const HWND keeper = GetDlgItem(dialog, 11);
    EXPECT_EQ(GetFocus(), keeper);
    EXPECT_EQ(Entries(keeper, WM_KEYDOWN).size(), 3u);
    EXPECT_EQ(Entries(keeper, WM_CHAR).size(), 3u) << "the keys a control keeps type their characters";
}

TEST_F(DialogTest, ADisabledCancelButtonTakesNoEscape)
{
    const HWND dialog =
        Create(Dialog({Item(10, WS_TABSTOP, {0, 0, 5, 5}), Item(IDCANCEL, WS_DISABLED, {0, 0, 5, 5})}, WS_VISIBLE));
    // Enter comes after Escape to show that the dialog still answers keys; its IDOK is then the
    // only command.
    display.Key(VK_ESCAPE).Key(VK_RETURN);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        IsDialogMessage(dialog, &msg);
    EXPECT_EQ(Commands(dialog), (std::vector<int>{IDOK}));
}

}  // namespace
