// CDialog: modal runs ended by the dialog keys and by EndDialog, the data
// exchange, the main-window rule and the timers of a running dialog.
#include "tests/dialog/dialog_fixture.h"

#include "platform/afx/dialog.h"
#include "platform/afx/winapp.h"
#include "platform/base/handles.h"

namespace {

constexpr int kBound = 1;
constexpr int kName = 2;
constexpr int kNumber = 3;

// A dialog of three controls: one bound to an object, one text, one number.
class CTestDialog : public CDialog {
public:
    CWnd m_bound;
    CString m_strName = "Gaz";
    int m_nNumber = 200;
    int m_nOK = 0;
    std::vector<DWORD> m_ticks;
    std::function<void(CTestDialog&)> m_onTick;

    CTestDialog()
    {
        InitModalIndirect(DialogTest::Dialog({DialogTest::Item(kBound, 0, {0, 0, 10, 10}),
                                              DialogTest::Item(kName, WS_TABSTOP, {0, 20, 40, 10}, "Nom"),
                                              DialogTest::Item(kNumber, WS_TABSTOP, {0, 40, 40, 10}, "0")},
                                             WS_VISIBLE | DS_MODALFRAME, {0, 0, 100, 60}));
    }
    BOOL OnInitDialog() override
    {
        CDialog::OnInitDialog();
        SetTimer(1, 55);
        return TRUE;
    }

protected:
    void DoDataExchange(CDataExchange* pDX) override
    {
        CDialog::DoDataExchange(pDX);
        DDX_Control(pDX, kBound, m_bound);
        DDX_Text(pDX, kName, m_strName);
        DDX_Text(pDX, kNumber, m_nNumber);
    }
    void OnOK() override
    {
        ++m_nOK;
        CDialog::OnOK();
    }
    void OnTimer(UINT_PTR)
    {
        m_ticks.push_back(::GetTickCount());
        if (m_onTick)
            m_onTick(*this);
    }

    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CTestDialog, CDialog)
    ON_WM_TIMER()
END_MESSAGE_MAP()

// The program's dialogs run under its application object, whose loop lets
// the dialog see its keys first.
class CDialogTest : public DialogTest {
public:
    CWinApp app{"test"};

    static HWND Control(const CDialog& dialog, int id) { return ::GetDlgItem(dialog.m_hWnd, id); }
    static CString Text(const CDialog& dialog, int id)
    {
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
    dialog.m_onTick = [&](CTestDialog& d) {
        bound = d.m_bound.m_hWnd;
        name = Text(d, kName);
        EXPECT_EQ(Text(d, kNumber), "200");
        EXPECT_EQ(::GetFocus(), Control(d, kName)) << "the first tab stop";
        d.EndDialog(7);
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
    dialog.m_onTick = [&](CTestDialog& d) {
        const HWND name = Control(d, kName);
        writes = Entries(name, WM_SETTEXT).size();
        d.UpdateData(FALSE);
        rewrites = Entries(name, WM_SETTEXT).size();
        ::SetWindowText(name, "Azote");
        ::SetWindowText(Control(d, kNumber), " 42 ");
        read = d.UpdateData(TRUE);
        d.EndDialog(IDOK);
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
    for (const Case c : {Case{"150", true}, Case{"-3", true}, Case{"12abc", false}, Case{"", false},
                         Case{"99999999999", false}}) {
        SCOPED_TRACE(c.text);
        CTestDialog dialog;
        dialog.m_onTick = [&](CTestDialog& d) {
            if (d.m_ticks.size() == 1) {
                ::SetWindowText(Control(d, kNumber), c.text);
                return;
            }
            d.EndDialog(IDCANCEL);
        };
        display.Pause(60).Key(VK_RETURN);
        display.EndAt(::GetTickCount() + 1000);
        EXPECT_EQ(dialog.DoModal(), c.accepted ? IDOK : IDCANCEL);
        EXPECT_EQ(dialog.m_nOK, 1) << "Enter reaches OnOK";
        if (!c.accepted) {
            EXPECT_EQ(dialog.m_nNumber, 200);
        }
    }
}

TEST_F(CDialogTest, EscapeEndsWithCancel)
{
    CTestDialog dialog;
    display.Key(VK_ESCAPE);
    EXPECT_EQ(dialog.DoModal(), IDCANCEL);
    EXPECT_EQ(dialog.m_nOK, 0);
}

TEST_F(CDialogTest, TimersFireAtTheirVirtualTimes)
{
    CTestDialog dialog;
    dialog.m_onTick = [](CTestDialog& d) {
        if (d.m_ticks.size() == 3)
            d.EndDialog(IDOK);
    };
    display.EndAt(1000);
    dialog.DoModal();
    EXPECT_EQ(dialog.m_ticks, (std::vector<DWORD>{55, 110, 165}));
}

TEST_F(CDialogTest, TheMainWindowDialogLeavesAQuitRequestWhenItEnds)
{
    ASSERT_EQ(AfxGetApp(), &app);
    for (int screen = 0; screen < 2; ++screen) {
        SCOPED_TRACE(screen);
        CTestDialog dialog;
        app.m_pMainWnd = &dialog;
        CWnd* mainWhileRunning = nullptr;
        dialog.m_onTick = [&](CTestDialog& d) {
            mainWhileRunning = AfxGetMainWnd();
            d.EndDialog(3);
        };
        display.EndAt(::GetTickCount() + 1000);
        EXPECT_EQ(dialog.DoModal(), 3) << "the quit request of the screen before did not end this one";
        EXPECT_EQ(mainWhileRunning, &dialog);
        EXPECT_EQ(app.m_pMainWnd, nullptr);
        MSG msg;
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
    unknown.InitModalIndirect(Dialog({DialogTest::Item(1, 0, {0, 0, 5, 5}, "", "RICHEDIT-NOT-LOADED")}, WS_VISIBLE));
    EXPECT_EQ(unknown.DoModal(), -1);
    EXPECT_EQ(unknown.m_hWnd, nullptr);
    EXPECT_EQ(plat::LiveHandleCount(), handles);
}

TEST_F(CDialogTest, AParentIsDisabledOnlyWhileItsDialogRuns)
{
    CWnd parent;
    ASSERT_TRUE(parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 50, 50, nullptr, nullptr));
    const std::size_t handles = plat::LiveHandleCount();
    CTestDialog dialog;
    dialog.InitModalIndirect(Dialog({}, WS_VISIBLE), &parent);
    BOOL enabled = TRUE;
    dialog.m_onTick = [&](CTestDialog& d) {
        enabled = parent.IsWindowEnabled();
        d.EndDialog(IDOK);
    };
    display.EndAt(1000);
    EXPECT_EQ(dialog.DoModal(), IDOK);
    EXPECT_FALSE(enabled);
    EXPECT_TRUE(parent.IsWindowEnabled());
    EXPECT_EQ(plat::LiveHandleCount(), handles) << "the dialog's window, font and controls are gone";
}

}  // namespace
