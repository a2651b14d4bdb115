// Push buttons and owner-drawn buttons under the real window system: the
// mouse and Space press and click them, their looks follow their state, and
// the parent hears of clicks, colours and (owner-drawn) every state change.
#include <functional>
#include <string>

#include "platform/afx/button.h"
#include "platform/controls/edit_control.h"
#include "platform/user/dialog_template.h"
#include "tests/controls/control_fixture.h"

namespace {

// Sends mouse and key input, and button messages, to buttons whose parent records the commands,
// colour requests and draw requests it gets. The usual order is to create a button, script input
// on display, call Run to have it handled and then look at state and records; Settle comes before
// reading the screen, so that pending painting is done. Later tests bring in a parent that
// destroys the button in mid-press, a button object that takes its own draw requests, and a dialog
// whose manager gets the keys first.
constexpr RECT kButton{10, 10, 90, 40};
constexpr int kId = 7;
constexpr POINT kInside{50, 25};
constexpr POINT kOutside{150, 100};

const COLORREF kWhite = RGB(255, 255, 255);
const COLORREF kBlack = RGB(0, 0, 0);
const COLORREF kGrey = RGB(128, 128, 128);
const COLORREF kFace = RGB(192, 192, 192);

// BM_GETSTATE also carries the focus bit, so only BST_PUSHED is looked at.
bool Pushed(HWND button) { return ::SendMessage(button, BM_GETSTATE, 0, 0) & BST_PUSHED; }

}  // namespace

using Buttons = ControlTest;

TEST_F(Buttons, TheMouseClicksOnlyWhenReleasedOverTheButton)
{
    struct Case {
        const char* name;
        std::function<void(plat::MemoryDisplay&)> script;
        size_t clicks;
    };
    const Case cases[] = {
        {"click", [](plat::MemoryDisplay& d) { d.Click(kInside); }, 1},
        {"released outside", [](plat::MemoryDisplay& d) { d.Press(kInside).MoveMouse(kOutside).Release(kOutside); }, 0},
        {"out and back in",
         [](plat::MemoryDisplay& d) { d.Press(kInside).MoveMouse(kOutside).MoveMouse(kInside).Release(kInside); }, 1},
        {"pressed outside", [](plat::MemoryDisplay& d) { d.Press(kOutside).MoveMouse(kInside).Release(kInside); }, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case gets a new button, so no press or focus carries over; the parent is shared, so
        // its record is emptied as well.
        const HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButton, kId);
        parent.commands.clear();
        c.script(display);
        Run();
        // Stops the test on a wrong count, since commands[0] is read next.
        ASSERT_EQ(parent.commands.size(), c.clicks);
        if (c.clicks) {
            EXPECT_EQ(parent.commands[0].id, kId);
            EXPECT_EQ(parent.commands[0].code, BN_CLICKED);
            EXPECT_EQ(parent.commands[0].from, button);
        }
        EXPECT_FALSE(Pushed(button));
        EXPECT_EQ(::GetCapture(), nullptr);
        ::DestroyWindow(button);
    }
}

TEST_F(Buttons, AHeldButtonLooksPressedOnlyWhileTheMouseIsOverIt)
{
    const HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButton, kId);
    Settle();
    EXPECT_EQ(ScreenAt(10, 10), kWhite);  // raised: light outer edge at the top left
    // Right and bottom are exclusive, so a button that ends at (90, 40) has its last pixel at (89,
    // 39).
    EXPECT_EQ(ScreenAt(89, 39), kBlack);

    display.Press(kInside);
    Run();
    EXPECT_TRUE(Pushed(button));
    EXPECT_EQ(::GetCapture(), button);
    EXPECT_EQ(::GetFocus(), button);
    Settle();
    EXPECT_EQ(ScreenAt(10, 10), kGrey);  // sunken
    EXPECT_EQ(ScreenAt(89, 39), kWhite);

    // Outside the button the press is only suspended: the look goes back to raised, but the
    // capture stays, and through it the button still hears the mouse come back or be released.
    display.MoveMouse(kOutside);
    Run();
    EXPECT_FALSE(Pushed(button));
    EXPECT_EQ(::GetCapture(), button);
    Settle();
    EXPECT_EQ(ScreenAt(10, 10), kWhite);

    display.MoveMouse(kInside);
    Run();
    EXPECT_TRUE(Pushed(button));
    display.Release(kInside);
    Run();
    EXPECT_FALSE(Pushed(button));
    EXPECT_EQ(parent.commands.size(), 1u);
}

TEST_F(Buttons, SpaceClicksTheFocusedButtonAndEnterDoesNot)
{
    const HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButton, kId);
    ::SetFocus(button);
    // The key going down only presses the button; the click is sent when it comes up.
    display.KeyDown(VK_SPACE);
    Run();
    EXPECT_TRUE(Pushed(button));
    EXPECT_TRUE(parent.commands.empty());
    display.KeyUp(VK_SPACE);
    Run();
    EXPECT_FALSE(Pushed(button));
    ASSERT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(parent.commands[0].id, kId);

    display.Key(VK_RETURN);
    Run();
    EXPECT_EQ(parent.commands.size(), 1u);
}

TEST_F(Buttons, LosingTheFocusDuringSpaceCancelsTheClick)
{
    const HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButton, kId);
    const HWND other = Make("BUTTON", "Autre", BS_PUSHBUTTON, {100, 10, 180, 40}, 8);
    ::SetFocus(button);
    display.KeyDown(VK_SPACE);
    Run();
    ::SetFocus(other);
    // SetFocus sends WM_KILLFOCUS before it returns, so the button is already up without a Run.
    // The key then comes up in the other button, which was never pressed, and clicks nothing.
    EXPECT_FALSE(Pushed(button));
    display.KeyUp(VK_SPACE);
    Run();
    EXPECT_TRUE(parent.commands.empty());
}

TEST_F(Buttons, ADisabledButtonIsGreyedAndIgnoresTheMouse)
{
    const HWND button = Make("BUTTON", "Terminer", BS_PUSHBUTTON, kButton, kId);
    Settle();
    // Four pixels in from each edge of the button, which keeps its black and white edges out of
    // the counts.
    const RECT face{14, 14, 86, 36};
    EXPECT_GT(CountOf(face, kBlack), 0);  // the caption
    ::EnableWindow(button, FALSE);
    Settle();
    EXPECT_EQ(CountOf(face, kBlack), 0);
    EXPECT_GT(CountOf(face, kGrey), 0);
    EXPECT_GT(CountOf(face, kWhite), 0);  // embossed

    display.Click(kInside);
    Run();
    EXPECT_TRUE(parent.commands.empty());
    EXPECT_FALSE(Pushed(button));
    // BM_CLICK bypasses the mouse input, which a disabled window does not get, so the button
    // itself has to refuse it.
    EXPECT_EQ(::SendMessage(button, BM_CLICK, 0, 0), 0);
    EXPECT_TRUE(parent.commands.empty());
}

TEST_F(Buttons, FocusDotsAndTheDefaultFrame)
{
    struct Case {
        const char* name;
        DWORD style;
        bool focused;
        COLORREF corner;      // the outermost pixel, top left
        COLORREF focusPixel;  // where the focus dots go
    };
    const Case cases[] = {
        {"plain", BS_PUSHBUTTON, false, kWhite, kFace},
        {"plain, focused", BS_PUSHBUTTON, true, kWhite, kBlack},
        {"default", BS_DEFPUSHBUTTON, false, kBlack, kFace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Without a caption, the pixels read below can only be edge, face or focus dots.
        const HWND button = Make("BUTTON", "", c.style, kButton, kId);
        if (c.focused)
            ::SetFocus(button);
        Settle();
        EXPECT_EQ(ScreenAt(10, 10), c.corner);
        // The focus rectangle starts 4 pixels in, at 10 + 4 = 14, and its dots alternate, so the
        // next pixel is face even with the focus.
        EXPECT_EQ(ScreenAt(14, 14), c.focusPixel);
        EXPECT_EQ(ScreenAt(15, 14), kFace);  // dots, not a line
        ::DestroyWindow(button);
    }
}

TEST_F(Buttons, DialogCodesAndStylesTellPushFromDefault)
{
    struct Case {
        DWORD style;
        LRESULT code;
    };
    for (const Case& c : {Case{BS_PUSHBUTTON, DLGC_BUTTON | DLGC_UNDEFPUSHBUTTON},
                          Case{BS_DEFPUSHBUTTON, DLGC_BUTTON | DLGC_DEFPUSHBUTTON}, Case{BS_OWNERDRAW, DLGC_BUTTON}}) {
        const HWND button = Make("BUTTON", "", c.style, kButton, kId);
        EXPECT_EQ(::SendMessage(button, WM_GETDLGCODE, 0, 0), c.code) << c.style;
        ::DestroyWindow(button);
    }
    const HWND button = Make("BUTTON", "", BS_PUSHBUTTON, kButton, kId);
    ::SendMessage(button, BM_SETSTYLE, BS_DEFPUSHBUTTON, TRUE);
    EXPECT_EQ(::SendMessage(button, WM_GETDLGCODE, 0, 0), DLGC_BUTTON | DLGC_DEFPUSHBUTTON);
    // BM_SETSTYLE changes the button's kind and must leave the window styles, which share the same
    // value, alone.
    EXPECT_EQ(DWORD(::GetWindowLong(button, GWL_STYLE)) & (WS_CHILD | WS_VISIBLE), WS_CHILD | WS_VISIBLE);
}

TEST_F(Buttons, StateMessagesPressAndReport)
{
    const HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButton, kId);
    EXPECT_EQ(::SendMessage(button, BM_GETSTATE, 0, 0), 0);
    ::SendMessage(button, BM_SETSTATE, TRUE, 0);
    ::SetFocus(button);
    // The pushed and focus bits are independent: clearing the pushed state below leaves the focus
    // bit set.
    EXPECT_EQ(::SendMessage(button, BM_GETSTATE, 0, 0), BST_PUSHED | BST_FOCUS);
    Settle();
    EXPECT_EQ(ScreenAt(10, 10), kGrey);
    ::SendMessage(button, BM_SETSTATE, FALSE, 0);
    EXPECT_EQ(::SendMessage(button, BM_GETSTATE, 0, 0), BST_FOCUS);
    EXPECT_TRUE(parent.commands.empty());  // a state change is no click
    ::SendMessage(button, BM_CLICK, 0, 0);
    EXPECT_EQ(parent.commands.size(), 1u);
}

TEST_F(Buttons, ThePaintAsksTheParentForColours)
{
    const HWND button = Make("BUTTON", "OK", BS_PUSHBUTTON, kButton, kId);
    Settle();
    ASSERT_FALSE(parent.colorRequests.empty());
    EXPECT_EQ(parent.colorRequests.back().from, button);
    EXPECT_NE(parent.colorRequests.back().hdc, nullptr);
}

TEST_F(Buttons, AnOwnerDrawnButtonHasItsParentDrawEveryStateChange)
{
    const HWND button = Make("BUTTON", "INFO", BS_OWNERDRAW, kButton, kId);
    Settle();
    ASSERT_EQ(parent.draws.size(), 1u);
    // A reference into parent.draws, so it must not be used after the clear below.
    const DRAWITEMSTRUCT& first = parent.draws[0];
    EXPECT_EQ(first.CtlType, ODT_BUTTON);
    EXPECT_EQ(first.CtlID, UINT(kId));
    EXPECT_EQ(first.itemAction, ODA_DRAWENTIRE);
    EXPECT_EQ(first.itemState, 0u);
    EXPECT_EQ(first.hwndItem, button);
    EXPECT_NE(first.hDC, nullptr);
    // rcItem is in the button's own coordinates: 90 - 10 = 80 wide and 40 - 10 = 30 high.
    EXPECT_EQ(first.rcItem.right, 80);
    EXPECT_EQ(first.rcItem.bottom, 30);
    EXPECT_FALSE(parent.colorRequests.empty());

    parent.draws.clear();
    display.Press(kInside);
    Run();
    ASSERT_FALSE(parent.draws.empty());
    // The press first gives the button the focus and then pushes it, and each change brings a
    // request of its own; the last one carries both states.
    EXPECT_EQ(parent.draws.front().itemAction, ODA_FOCUS);
    EXPECT_EQ(parent.draws.back().itemAction, ODA_SELECT);
    EXPECT_EQ(parent.draws.back().itemState, ODS_SELECTED | ODS_FOCUS);

    parent.draws.clear();
    display.Release(kInside);
    Run();
    // The focus stays on release, so only the selection changes and there is a single request.
    ASSERT_EQ(parent.draws.size(), 1u);
    EXPECT_EQ(parent.draws[0].itemAction, ODA_SELECT);
    EXPECT_EQ(parent.draws[0].itemState, ODS_FOCUS);
    EXPECT_EQ(parent.commands.size(), 1u);

    parent.draws.clear();
    ::EnableWindow(button, FALSE);
    Settle();
    ASSERT_FALSE(parent.draws.empty());
    EXPECT_TRUE(parent.draws.back().itemState & ODS_DISABLED);
}

TEST_F(Buttons, TheClickHandlerMayDestroyTheButton)
{
    parent.destroyOnClick = true;
    const HWND button = Make("BUTTON", "Retour", BS_PUSHBUTTON, kButton, kId);
    ::SetFocus(button);
    // The parent destroys the button while it is sending its click, so the button must not use its
    // window after that. The Space that follows finds no button and adds no command.
    display.Click(kInside).Key(VK_SPACE);
    Run();
    EXPECT_FALSE(::IsWindow(button));
    EXPECT_EQ(parent.commands.size(), 1u);
    EXPECT_EQ(::GetCapture(), nullptr);
}

namespace {

// Ends the victim when the focus leaves one of its edits, as a parent may do
// on EN_KILLFOCUS.
class CEndingParent : public CWnd {
public:
    HWND victim = nullptr;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        // The edit sends this notification from inside the focus change, so the victim is
        // destroyed while its own press is still being handled.
        if (message == WM_COMMAND && HIWORD(wParam) == EN_KILLFOCUS)
            ::DestroyWindow(victim);
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

}  // namespace

TEST_F(Buttons, APressWhoseFocusChangeEndsTheButtonDoesNothingMore)
{
    RegisterEditClass();
    CEndingParent ending;
    ending.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr, nullptr);
    const HWND edit = ::CreateWindowEx(0, "EDIT", "", WS_CHILD | WS_VISIBLE, 100, 10, 80, 20, ending.m_hWnd,
                                       reinterpret_cast<HMENU>(UINT_PTR(kId + 1)), nullptr, nullptr);
    ending.victim = ::CreateWindowEx(0, "BUTTON", "OK", WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, kButton.left,
                                     kButton.top, kButton.right - kButton.left, kButton.bottom - kButton.top,
                                     ending.m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(kId)), nullptr, nullptr);
    ::SetFocus(edit);
    // The press moves the focus from the edit to the button, the edit notifies the parent, and the
    // parent destroys the button. What is left of the press must then take no capture.
    display.Click(kInside);
    Run();
    EXPECT_FALSE(::IsWindow(ending.victim));
    EXPECT_EQ(::GetCapture(), nullptr);
    ending.DestroyWindow();
}

namespace {

// Records the state of each draw request instead of drawing. The request goes to the parent as
// WM_DRAWITEM, and the class library passes it on to the button's object.
class CDrawnButton : public CButton {
public:
    std::vector<UINT> states;
    void DrawItem(LPDRAWITEMSTRUCT item) override { states.push_back(item->itemState); }
};

}  // namespace

TEST_F(Buttons, TheClassLibraryHandsTheDrawRequestToTheButtonsObject)
{
    CDrawnButton button;
    ASSERT_TRUE(button.Create("INFO", WS_VISIBLE | BS_OWNERDRAW, kButton, &parent, kId));
    Settle();
    EXPECT_EQ(button.states, std::vector<UINT>{0});
    // SetState has the button drawn at once, so no Settle is needed before looking.
    button.SetState(TRUE);
    EXPECT_EQ(button.states.back(), ODS_SELECTED);
    EXPECT_EQ(button.GetState(), UINT(BST_PUSHED));
    EXPECT_EQ(button.GetButtonStyle(), UINT(BS_OWNERDRAW));
    button.SetButtonStyle(BS_PUSHBUTTON);
    EXPECT_EQ(button.GetButtonStyle(), UINT(BS_PUSHBUTTON));
}

namespace {

// The dialog procedure is a plain function with no object of its own, so the ids go to a static
// list, which a test has to empty first.
std::vector<int>& DialogCommands()
{
    static std::vector<int> ids;
    return ids;
}

INT_PTR RecordingDialogProc(HWND, UINT message, WPARAM wParam, LPARAM)
{
    if (message == WM_COMMAND)
        DialogCommands().push_back(LOWORD(wParam));
    // TRUE lets the dialog manager set the focus to the first tab stop; FALSE for the rest leaves
    // the message to the default handling.
    return message == WM_INITDIALOG ? TRUE : FALSE;
}

plat::DialogItemTemplate ButtonItem(int id, DWORD kind, short x, std::string text)
{
    plat::DialogItemTemplate item;
    item.m_strClass = "button";
    item.m_strText = std::move(text);
    item.m_nId = DWORD(id);
    item.m_dwStyle = WS_CHILD | WS_VISIBLE | WS_TABSTOP | kind;
    item.m_x = x;
    item.m_y = 5;
    item.m_cx = 50;
    item.m_cy = 14;
    return item;
}

}  // namespace

// In a dialog the keys split as on the desktop: Space is the focused
// button's, Enter and Tab the dialog manager's.
TEST_F(Buttons, InADialogSpaceAndEnterBothPressTheFocusedButton)
{
    plat::DialogTemplate dialog;
    dialog.m_dwStyle = WS_POPUP | WS_VISIBLE | DS_SETFONT;
    dialog.m_cx = 120;
    dialog.m_cy = 30;
    dialog.m_strFontName = "MS Sans Serif";
    dialog.m_nPointSize = 8;
    // The first button is a plain one and the default comes second, so Enter can show which of the
    // two it goes to.
    dialog.m_items = {ButtonItem(2, BS_PUSHBUTTON, 5, "&Terminer"), ButtonItem(5, BS_DEFPUSHBUTTON, 60, "Autre")};
    DialogCommands().clear();
    const HWND hwnd = ::CreateDialogIndirectParam(nullptr, &dialog, nullptr, &RecordingDialogProc, 0);
    ASSERT_NE(hwnd, nullptr);
    const HWND terminer = ::GetDlgItem(hwnd, 2);
    EXPECT_EQ(::GetFocus(), terminer);
    EXPECT_NE(::SendMessage(terminer, WM_GETFONT, 0, 0), 0);

    const auto run = [hwnd] {
        MSG msg;
        // IsDialogMessage has to come first, since it turns Enter and Tab into commands and focus
        // moves; what it has handled must not be dispatched again.
        while (::GetMessage(&msg, nullptr, 0, 0))
            if (!::IsDialogMessage(hwnd, &msg)) {
                ::TranslateMessage(&msg);
                ::DispatchMessage(&msg);
            }
    };
    display.Key(VK_SPACE);
    run();
    EXPECT_EQ(DialogCommands(), std::vector<int>{2});
    display.Key(VK_RETURN);
    run();
    // Enter goes to the focused push button, 2, rather than to the default one, 5.
    EXPECT_EQ(DialogCommands(), (std::vector<int>{2, 2}));
    display.Key(VK_TAB).Key(VK_SPACE);
    run();
    EXPECT_EQ(::GetFocus(), ::GetDlgItem(hwnd, 5));
    EXPECT_EQ(DialogCommands(), (std::vector<int>{2, 2, 5}));
    ::DestroyWindow(hwnd);
}
