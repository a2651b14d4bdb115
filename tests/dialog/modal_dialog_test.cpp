// Modal dialog boxes and the default dialog procedure: the owner while a
// dialog runs, its place in the z-order, the end of a run, and the answers
// a dialog gives by itself.
#include "tests/dialog/dialog_fixture.h"

#include "platform/gdi/gdi.h"

namespace {

class ModalDialogTest : public DialogTest {
public:
    // A top-level window of the test's class covering the screen, as the program's backdrop does.
    static HWND Backdrop()
    {
        return CreateWindowEx(0, kControl, "", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr, nullptr, nullptr,
                              nullptr);
    }
    // Ends the dialog with the result at the first tick of a 100 ms timer, after calling check.
    void EndAtFirstTick(INT_PTR result, std::function<void(HWND)> check = {})
    {
        On(WM_INITDIALOG, [](HWND dialog, WPARAM, LPARAM) {
            SetTimer(dialog, 1, 100, nullptr);
            return INT_PTR(TRUE);
        });
        // check is held by copy because this function returns before the timer fires. Locals that
        // check refers to must outlive the run, which they do as Run returns only after the dialog
        // has ended.
        On(WM_TIMER, [result, check](HWND dialog, WPARAM, LPARAM) {
            if (check)
                check(dialog);
            EndDialog(dialog, result);
            return INT_PTR(TRUE);
        });
        display.EndAt(1000);
    }
    // Returns what EndDialog was given, or -1 when the run ended without it.
    static INT_PTR Run(const plat::DialogTemplate& dialog, HWND parent)
    {
        return DialogBoxIndirectParam(nullptr, &dialog, parent, &DialogTest::DialogProc, 0);
    }
};

TEST_F(ModalDialogTest, TheParentIsDisabledWhileTheDialogRunsAndEnabledBeforeItIsDestroyed)
{
    const HWND parent = Backdrop();
    bool enabledWhileRunning = true;
    bool enabledAtDestroy = false;
    HWND owner = nullptr;
    EndAtFirstTick(42, [&](HWND dialog) {
        enabledWhileRunning = IsWindowEnabled(parent);
        owner = GetWindow(dialog, GW_OWNER);
    });
    // WM_DESTROY comes while the dialog is being taken down: with the parent still disabled then,
    // Windows would activate some other window in its place. FALSE leaves the message to the
    // default procedure.
    On(WM_DESTROY, [&](HWND, WPARAM, LPARAM) {
        enabledAtDestroy = IsWindowEnabled(parent);
        return INT_PTR(FALSE);
    });
    EXPECT_EQ(Run(Dialog({}, WS_VISIBLE), parent), 42);
    EXPECT_EQ(GetTickCount(), 100u);
    EXPECT_FALSE(enabledWhileRunning);
    EXPECT_EQ(owner, parent);
    EXPECT_TRUE(enabledAtDestroy);
    EXPECT_EQ(GetTopWindow(nullptr), parent) << "the dialog is gone";
}

// The program's screens have no parent: the backdrop's own button must keep
// working, and raising the dialog then the backdrop, as the program does when
// it becomes active, must leave the dialog on top.
TEST_F(ModalDialogTest, WithoutAParentNothingIsDisabledAndTheDialogStaysAboveTheProgramsWindow)
{
    const HWND backdrop = Backdrop();
    bool enabled = false;
    HWND top = nullptr;
    EndAtFirstTick(IDCANCEL, [&](HWND dialog) {
        enabled = IsWindowEnabled(backdrop);
        SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        SetWindowPos(backdrop, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        top = GetTopWindow(nullptr);
        EXPECT_EQ(top, dialog);
    });
    // The click at 50 ms comes before the tick that ends the dialog. A dialog of 100 by 60 units
    // is about 150 by 98 pixels and centred, so (5, 5) lies on the backdrop.
    display.Pause(50).Click({5, 5});
    EXPECT_EQ(Run(Dialog({}, WS_VISIBLE, {0, 0, 100, 60}), nullptr), IDCANCEL);
    EXPECT_TRUE(enabled);
    // top is null until the check has run, so this shows that the tick came.
    EXPECT_NE(top, nullptr);
    EXPECT_EQ(Entries(backdrop, WM_LBUTTONDOWN).size(), 1u) << "the backdrop takes clicks while the dialog runs";
    EXPECT_TRUE(IsWindow(backdrop));
}

TEST_F(ModalDialogTest, ADialogEndedDuringInitDialogIsNeverShown)
{
    bool shown = false;
    On(WM_INITDIALOG, [](HWND dialog, WPARAM, LPARAM) {
        EndDialog(dialog, 7);
        return INT_PTR(TRUE);
    });
    On(WM_SHOWWINDOW, [&](HWND, WPARAM show, LPARAM) {
        // Once set, the flag stays set, so hiding the window afterwards cannot mask an earlier
        // show.
        shown = shown || show;
        return INT_PTR(FALSE);
    });
    EXPECT_EQ(Run(Dialog({}), nullptr), 7);
    EXPECT_FALSE(shown);
}

TEST_F(ModalDialogTest, AQuitRequestEndsTheRunAndStaysForTheLoopOutside)
{
    On(WM_INITDIALOG, [](HWND, WPARAM, LPARAM) {
        PostQuitMessage(5);
        return INT_PTR(TRUE);
    });
    // The nested loop meets the quit request, ends the dialog with -1 and leaves the request
    // pending; the GetMessage below then returns zero with the same exit code.
    EXPECT_EQ(Run(Dialog({}, WS_VISIBLE), nullptr), -1);
    MSG msg;
    EXPECT_FALSE(GetMessage(&msg, nullptr, 0, 0));
    EXPECT_EQ(msg.wParam, 5u);
}

TEST_F(ModalDialogTest, TheDialogAnswersWhatNobodyHandlesWithZeroAndClosesAsCancel)
{
    const HWND dialog = Create(Dialog({Item(12, WS_TABSTOP, {0, 0, 5, 5})}, WS_VISIBLE));
    EXPECT_EQ(SendMessage(dialog, WM_USER + 71, 0, 0), 0);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), 0) << "no default push button";
    // WM_CLOSE turns into an IDCANCEL command instead of destroying the window; as nobody here
    // ends the dialog, it lives on, and the command is the first one listed below.
    SendMessage(dialog, WM_CLOSE, 0, 0);
    EXPECT_TRUE(IsWindow(dialog));
    // From here Enter sends 12 instead of IDOK. DM_GETDEFID returns the id in the low word and
    // DC_HASDEFID in the high word.
    SendMessage(dialog, DM_SETDEFID, 12, 0);
    EXPECT_EQ(SendMessage(dialog, DM_GETDEFID, 0, 0), MAKELONG(12, DC_HASDEFID));
    display.Key(VK_RETURN);
    MSG msg;
    while (GetMessage(&msg, nullptr, 0, 0))
        IsDialogMessage(dialog, &msg);
    EXPECT_EQ(Commands(dialog), (std::vector<int>{IDCANCEL, 12})) << "Enter runs the default button's command";
}

TEST_F(ModalDialogTest, TheBackgroundIsTheBrushOfWmCtlColorDlgOrTheButtonFace)
{
    const HBRUSH green = CreateSolidBrush(RGB(0, 200, 0));
    HWND painted = nullptr;
    // painted is still null while the first dialog is created; the loop below does the painting,
    // after both handles are known. A zero answer gets the button face.
    On(WM_CTLCOLORDLG, [&](HWND dialog, WPARAM, LPARAM) {
        return dialog == painted ? reinterpret_cast<INT_PTR>(green) : INT_PTR(0);
    });
    painted = Create(Dialog({}, WS_VISIBLE, {0, 0, 40, 40}));
    const HWND plain = Create(Dialog({}, WS_VISIBLE, {100, 100, 40, 40}));
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
        DispatchMessage(&msg);
    RECT first;
    RECT second;
    GetWindowRect(painted, &first);
    GetWindowRect(plain, &second);
    EXPECT_EQ(display.ScreenPixels().Color(first.left + 5, first.top + 5), RGB(0, 200, 0));
    EXPECT_EQ(display.ScreenPixels().Color(second.left + 5, second.top + 5), GetSysColor(COLOR_BTNFACE));
    // The dialog goes before the brush, which it may ask for as long as it lives.
    DestroyWindow(painted);
    DeleteObject(green);
}

}  // namespace
