// CDialog: modal runs ended by the dialog keys and by EndDialog, the data
// exchange, the main-window rule and the timers of a running dialog.
#include "tests/dialog/dialog_fixture.h"

#include "tests/dialog/ticking_dialog.h"
#include "platform/afx/winapp.h"
#include "platform/base/handles.h"

namespace {

constexpr int kBound = 1;
constexpr int kName = 2;
constexpr int kNumber = 3;

// A dialog of three controls: one bound to an object, one text, one number.
class CTestDialog : public CTickingDialog {
public:
    // Empty until the first exchange ties it to the control kBound.
    CWnd m_bound;
    CString m_strName = "Gaz";
    int m_nNumber = 200;
    // Counts attempts, not successes: a refused number still adds one.
    int m_nOK = 0;

    CTestDialog()
    {
        // The bound control has no WS_TABSTOP, so the focus goes first to kName. The texts "Nom"
        // and "0" differ from the members' initial values, which makes the first exchange visible.
        InitModalIndirect(DialogTest::Dialog({DialogTest::Item(kBound, 0, {0, 0, 10, 10}),
                                              DialogTest::Item(kName, WS_TABSTOP, {0, 20, 40, 10}, "Nom"),
                                              DialogTest::Item(kNumber, WS_TABSTOP, {0, 40, 40, 10}, "0")},
                                             WS_VISIBLE | DS_MODALFRAME, {0, 0, 100, 60}));
    }

protected:
    // One routine serves both directions: UpdateData(FALSE) writes the members to the controls,
    // UpdateData(TRUE) reads them back. The number comes last, so when it fails the name has
    // already been read.
    void DoDataExchange(CDataExchange* pDX) override
    {
        CTickingDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kBound, m_bound);
        DDX_Text(pDX, kName, m_strName);
        DDX_Text(pDX, kNumber, m_nNumber);
    }
    void OnOK() override
    {
        // Counted before the base class runs, since that may refuse the data and leave the dialog
        // open.
        ++m_nOK;
        CTickingDialog::OnOK();
    }
};

// The program's dialogs run under its application object, whose loop lets
// the dialog see its keys first.
class CDialogTest : public DialogTest {
public:
    CWinApp app{"test"};

    static HWND Control(const CDialog& dialog, int id) { return ::GetDlgItem(dialog.m_hWnd, id); }
    static CString Text(const CDialog& dialog, int id)
    {
        // Texts longer than 63 characters are cut; the returned CString holds its own copy of the
        // buffer.
        char text[64];
        ::GetDlgItemText(dialog.m_hWnd, id, text, sizeof text);
        return text;
    }
};

TEST_F(CDialogTest, TheFirstExchangeWritesTheMembersAndBindsTheControl)
{
    CTestDialog dialog;
    HWND bound = nullptr;
    CString name;
    // DoModal returns only after the window is gone, so whatever concerns live controls is looked
    // at from a tick, inside the running loop, and kept in locals.
    dialog.m_onTick = [&] {
        bound = dialog.m_bound.m_hWnd;
        name = Text(dialog, kName);
        EXPECT_EQ(Text(dialog, kNumber), "200");
        EXPECT_EQ(::GetFocus(), Control(dialog, kName)) << "the first tab stop";
        // The value given here is what DoModal returns.
        dialog.EndDialog(7);
    };
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), 7);
    EXPECT_NE(bound, nullptr);
    EXPECT_EQ(name, "Gaz");
    EXPECT_EQ(dialog.m_bound.m_hWnd, nullptr) << "the bound object lets go of its control with the dialog";
    EXPECT_EQ(dialog.m_hWnd, nullptr);
}

TEST_F(CDialogTest, ATextIsWrittenOnlyWhenItDiffers)
{
    CTestDialog dialog;
    std::size_t writes = 0;
    std::size_t rewrites = 0;
    BOOL read = FALSE;
    dialog.m_onTick = [&] {
        const HWND name = Control(dialog, kName);
        // The controls belong to the fixture's own class, whose procedure logs each message. The
        // counts are cumulative, so equal numbers mean that the second exchange sent nothing.
        writes = Entries(name, WM_SETTEXT).size();
        dialog.UpdateData(FALSE);
        rewrites = Entries(name, WM_SETTEXT).size();
        ::SetWindowText(name, "Azote");
        ::SetWindowText(Control(dialog, kNumber), " 42 ");
        // The blanks around 42 are accepted and dropped.
        read = dialog.UpdateData(TRUE);
        // Ending directly bypasses OnOK, so the members checked below come from the UpdateData
        // call above.
        dialog.EndDialog(IDOK);
    };
    display.EndAt(1000);
    dialog.DoModal();
    EXPECT_EQ(writes, 1u) << "the first exchange replaced the template's text";
    EXPECT_EQ(rewrites, writes) << "writing the same text again sends nothing";
    EXPECT_TRUE(read);
    EXPECT_EQ(dialog.m_strName, "Azote");
    EXPECT_EQ(dialog.m_nNumber, 42);
}

TEST_F(CDialogTest, ANumberThatIsNotOneFailsTheExchangeAndKeepsTheDialogOpenOnEnter)
{
    struct Case {
        const char* text;
        bool accepted;
    };
    // The refused texts have trailing letters, no digits at all, or a value beyond the largest
    // int, 2147483647.
    for (const Case c : {Case{"150", true}, Case{"-3", true}, Case{"12abc", false}, Case{"", false},
                         Case{"99999999999", false}}) {
        SCOPED_TRACE(c.text);
        CTestDialog dialog;
        dialog.m_onTick = [&] {
            // The first tick, at 55 ms, types the text and Enter follows at 60 ms. An accepted
            // number ends the dialog there with IDOK; otherwise the second tick, at 110 ms, finds
            // it still open and cancels it, so the result tells the two apart.
            if (dialog.m_ticks.size() == 1) {
                ::SetWindowText(Control(dialog, kNumber), c.text);
                return;
            }
            dialog.EndDialog(IDCANCEL);
        };
        display.Pause(60).Key(VK_RETURN);
        // Earlier dialogs of the loop have already used up virtual time, so the limit is counted
        // from the current tick.
        display.EndAt(::GetTickCount() + 1000);
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(dialog.m_nOK, 1) << "Enter reaches OnOK";
        if (!c.accepted) {
            // A failed read must leave the member at its initial value.
            EXPECT_EQ(dialog.m_nNumber, 200);
        }
    }
}

TEST_F(CDialogTest, EscapeEndsWithCancel)
{
    CTestDialog dialog;
    // The key is queued before the dialog exists and is read once its loop runs.
    display.Key(VK_ESCAPE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nOK, 0);
}

TEST_F(CDialogTest, TimersFireAtTheirVirtualTimes)
{
    CTestDialog dialog;
    dialog.m_onTick = [&] {
        if (dialog.m_ticks.size() == 3)
            dialog.EndDialog(IDOK);
    };
    display.EndAt(1000);
    dialog.DoModal();
    // The clock is virtual, so the times can be compared exactly: three multiples of 55 ms, and no
    // further tick after the one that ends the dialog.
    EXPECT_EQ(dialog.m_ticks, (std::vector<DWORD>{55, 110, 165}));
}

TEST_F(CDialogTest, TheMainWindowDialogLeavesAQuitRequestWhenItEnds)
{
    ASSERT_EQ(AfxGetApp(), &app);
    // A second round shows that a new main dialog can run after an earlier one has asked the
    // program to quit.
    for (int screen = 0; screen < 2; ++screen) {
        SCOPED_TRACE(screen);
        CTestDialog dialog;
        // Being the application's main window is what makes the end of this dialog post WM_QUIT;
        // the pointer must be null again afterwards, as the dialog object dies with the round.
        app.m_pMainWnd = &dialog;
        CWnd* mainWhileRunning = nullptr;
        dialog.m_onTick = [&] {
            mainWhileRunning = AfxGetMainWnd();
            dialog.EndDialog(3);
        };
        display.EndAt(::GetTickCount() + 1000);
        EXPECT_EQ(dialog.DoModal(), 3) << "the quit request of the screen before did not end this one";
        EXPECT_EQ(mainWhileRunning, &dialog);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        MSG msg;
        // PM_REMOVE takes the request off the queue, so the next round starts with none pending.
        ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, WM_QUIT);
        ::DispatchMessage(&msg);
    }
}

TEST_F(CDialogTest, ADialogThatCannotBeMadeReturnsMinusOneAndLeavesNothingBehind)
{
    const std::size_t handles = plat::LiveHandleCount();
    CDialog missing(4242);
    EXPECT_EQ(missing.DoModal(), -1);
    CDialog unknown;
    // Here the template is valid but names an unregistered control class, so creation fails on the
    // way; the handle count shows that whatever was made before has been undone.
    unknown.InitModalIndirect(Dialog({DialogTest::Item(1, 0, {0, 0, 5, 5}, "", "RICHEDIT-NOT-LOADED")}, WS_VISIBLE));
    EXPECT_EQ(unknown.DoModal(), -1);
    EXPECT_EQ(unknown.m_hWnd, nullptr);
    EXPECT_EQ(plat::LiveHandleCount(), handles);
}

TEST_F(CDialogTest, AParentIsDisabledOnlyWhileItsDialogRuns)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    // Counted after the parent is created, so that only what the dialog makes and frees can change
    // the number.
    const std::size_t handles = plat::LiveHandleCount();
    CTestDialog dialog;
    dialog.InitModalIndirect(Dialog({}, WS_VISIBLE), &parent);
    // Starts as TRUE, so a tick that failed to run could not pass for a disabled parent.
    BOOL enabled = TRUE;
    dialog.m_onTick = [&] {
        enabled = parent.IsWindowEnabled();
        dialog.EndDialog(IDOK);
    };
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(plat::LiveHandleCount(), handles) << "the dialog's window, font and controls are gone";
}

TEST_F(CDialogTest, ADialogWhoseTemplateHidesItIsShownOnceInitialised)
{
    CTickingDialog dialog;
    // The default style has no WS_VISIBLE, so the window can only become visible through the modal
    // run itself.
    dialog.InitModalIndirect(Dialog({}));
    BOOL visible = FALSE;
    dialog.m_onTick = [&] {
        visible = dialog.IsWindowVisible();
        dialog.EndDialog(IDOK);
    };
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_TRUE(visible);
}

// The simulation screen raises itself, then the backdrop, whenever the
// program becomes active again; the screen must stay in front.
class CRaisingDialog : public CTickingDialog {
public:
    // Borrowed, not owned: it must be set before the program is activated, since the handler uses
    // it unchecked.
    CWnd* m_pBackdrop = nullptr;
    int m_nRaised = 0;

protected:
    void OnActivateApp(BOOL bActive, DWORD dwThreadID)
    {
        CTickingDialog::OnActivateApp(bActive, dwThreadID);
        // Losing the focus sends the same message with FALSE; leaving here keeps one loss and
        // return at a count of 1.
        if (!bActive)
            return;
        ++m_nRaised;
        SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
        // The backdrop is raised last, so by the order of the calls alone it would end up on top
        // and cover the dialog.
        m_pBackdrop->SetWindowPos(&CWnd::wndTop, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    }

    DECLARE_MESSAGE_MAP()
};

// OnActivateApp is not virtual: the map entry is what brings the message here, and without it
// m_nRaised would stay 0.
BEGIN_MESSAGE_MAP(CRaisingDialog, CTickingDialog)
    ON_WM_ACTIVATEAPP()
END_MESSAGE_MAP()

TEST_F(CDialogTest, ARaisedBackdropStaysBehindTheScreenThatRunsWithoutAParent)
{
    CWnd backdrop;
    // As large as the whole display, the backdrop would hide the small dialog completely if it
    // came in front.
    ASSERT_TRUE(backdrop.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 1024, 768, nullptr,
                                  nullptr));
    CRaisingDialog dialog;
    dialog.InitModalIndirect(Dialog({}, WS_VISIBLE, {0, 0, 100, 60}));
    dialog.m_pBackdrop = &backdrop;
    HWND top = nullptr;
    HWND self = nullptr;
    dialog.m_onTick = [&] {
        top = ::GetTopWindow(nullptr);
        // The handle is kept now because m_hWnd is null once DoModal has returned.
        self = dialog.m_hWnd;
        dialog.EndDialog(IDCANCEL);
    };
    display.LoseFocus().GainFocus();
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nRaised, 1);
    EXPECT_EQ(top, self);
}

}  // namespace
