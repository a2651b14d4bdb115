// The class library's windows: message maps chained to their bases, commands
// and notifications, subclassing, wrappers, the main-window rule, modal loops
// and the application's loop.
#include <gtest/gtest.h>
#include <vector>

#include "platform/afx/internal/tempmap.h"
#include "platform/afx/winapp.h"
#include "platform/afx/windc.h"
#include "platform/afx/wnd.h"
#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"

namespace {

// A private message has no ON_WM macro of its own, so the map names it with ON_MESSAGE.
constexpr UINT WM_GETBACKCOLOR = WM_USER + 71;

// A base with a few handlers; the derived class overrides one of them.
class CBaseWnd : public CWnd {
public:
    // One text for each recorded handler call, in order, so tests can check both which class
    // answered and when.
    std::vector<std::string> calls;

protected:
    // The name is joined to a std::string and must not be null, which is why Make defaults to an
    // empty one. The base's result is passed on because -1 would refuse the window.
    int OnCreate(LPCREATESTRUCT cs)
    {
        calls.push_back(std::string("create ") + cs->lpszName);
        return CWnd::OnCreate(cs);
    }
    // HTTRANSPARENT is -1 and becomes 0xFFFFFFFF as a UINT. The dispatch has to widen it back to
    // -1, not to 4294967295.
    UINT OnNcHitTest(CPoint) { return UINT(HTTRANSPARENT); }
    LRESULT OnGetBackColor(WPARAM, LPARAM) { return LRESULT(RGB(1, 2, 3)); }
    void OnTimer(UINT_PTR id) { calls.push_back("base timer " + std::to_string(id)); }

    DECLARE_MESSAGE_MAP()
};

// The handlers are not virtual; this table connects messages to them. A message without an entry
// here is looked up in CWnd next.
BEGIN_MESSAGE_MAP(CBaseWnd, CWnd)
    ON_WM_CREATE()
    ON_WM_NCHITTEST()
    ON_WM_TIMER()
    ON_MESSAGE(WM_GETBACKCOLOR, OnGetBackColor)
END_MESSAGE_MAP()

class CDerivedWnd : public CBaseWnd {
public:
    // Sum of the notification codes as signed numbers. One delivery leaves exactly that code, and
    // a second would double it.
    int deltas = 0;

protected:
    // This hides the base's OnTimer rather than overriding it. The derived map is searched first,
    // and since the base is not called, its text is never recorded for this class.
    void OnTimer(UINT_PTR id)
    {
        calls.push_back("derived timer " + std::to_string(id));
        KillTimer(id);
    }
    void OnSwitch() { calls.push_back("switch"); }
    void OnChangeCount() { calls.push_back("change"); }
    // What is stored in result becomes the answer to WM_NOTIFY, so the sender sees 7 only if this
    // entry was found.
    void OnDelta(NMHDR* header, LRESULT* result)
    {
        deltas += int(header->code);
        *result = 7;
    }
    BOOL OnEraseBkgnd(CDC* pDC)
    {
        calls.push_back(pDC ? "erase with dc" : "erase without dc");
        return TRUE;
    }
    void OnPaint()
    {
        // The constructor begins the paint, which sends WM_ERASEBKGND, so the erase is recorded
        // before the text below. It also marks the area as painted; otherwise WM_PAINT would keep
        // coming and Drain would not end.
        CPaintDC dc(this);
        calls.push_back("paint");
    }

    DECLARE_MESSAGE_MAP()
};

// Control entries match on id and code together, and CBaseWnd's map is asked when nothing here
// fits.
BEGIN_MESSAGE_MAP(CDerivedWnd, CBaseWnd)
    ON_WM_TIMER()
    ON_WM_ERASEBKGND()
    ON_WM_PAINT()
    ON_BN_CLICKED(101, OnSwitch)
    ON_EN_CHANGE(1007, OnChangeCount)
    ON_NOTIFY(0xFFFFFD2E, 1004, OnDelta)
END_MESSAGE_MAP()

// An object owned by its window: it deletes itself after the window's last message.
class CSelfDeleting : public CWnd {
public:
    // Counts living objects in an int that belongs to the test, which must outlive the object.
    explicit CSelfDeleting(int* alive) : m_alive(alive) { ++*m_alive; }
    ~CSelfDeleting() override { --*m_alive; }

protected:
    // Called after the window's last message, when nothing else uses the object. It must have been
    // made with new, and no caller may touch it once its window is destroyed.
    void PostNcDestroy() override { delete this; }

private:
    int* m_alive;
};

class CModalWnd : public CWnd {
protected:
    // The first tick of any timer ends the loop, and 3 is what RunModalLoop then returns.
    void OnTimer(UINT_PTR) { EndModalLoop(3); }
    DECLARE_MESSAGE_MAP()
};

BEGIN_MESSAGE_MAP(CModalWnd, CWnd)
    ON_WM_TIMER()
END_MESSAGE_MAP()

class WndTest : public ::testing::Test {
protected:
    // Visible by default, which leaves an erase and a paint waiting for the next Drain. The class
    // name comes from AfxRegisterWndClass, so tests need not register one.
    static BOOL Make(CWnd& wnd, LPCSTR name = "", DWORD style = WS_POPUP | WS_VISIBLE, HWND parent = nullptr)
    {
        return wnd.CreateEx(0, AfxRegisterWndClass(0), name, style, 0, 0, 100, 100, parent, nullptr);
    }
    static void Drain()
    {
        MSG msg;
        // A WM_QUIT stops the loop but has already been removed by then, so it is lost to later
        // loops.
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
    }

    // The session refers to the display, so the display is declared first and destroyed last.
    plat::MemoryDisplay display{{320, 240}};
    plat::DisplaySession session{display};
};

}  // namespace

TEST_F(WndTest, MessagesGoToTheMostDerivedHandlerThenTheBasesThenTheDefault)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(Make(wnd, "Tourbelin"));
    EXPECT_EQ(CWnd::FromHandlePermanent(wnd.m_hWnd), &wnd);
    EXPECT_EQ(wnd.calls.front(), "create Tourbelin") << "the object hears the window's messages from the first";
    EXPECT_EQ(wnd.SendMessage(WM_GETBACKCOLOR), LRESULT(RGB(1, 2, 3)));
    EXPECT_EQ(wnd.SendMessage(WM_NCHITTEST), HTTRANSPARENT) << "negative hit codes keep their sign";
    // Sent directly, with no timer running; the timer id travels in wParam.
    wnd.SendMessage(WM_TIMER, 5);
    EXPECT_EQ(wnd.calls.back(), "derived timer 5");
    char text[16];
    EXPECT_EQ(wnd.GetWindowText(text, sizeof text), 9) << "unhandled messages get the default handling";
    // Drops the creation and timer entries, so the list below holds just what the waiting paint
    // causes.
    wnd.calls.clear();
    Drain();
    EXPECT_EQ(wnd.calls, (std::vector<std::string>{"erase with dc", "paint"}));
}

TEST_F(WndTest, CommandsAndNotificationsFindTheirEntriesById)
{
    CDerivedWnd wnd;
    ASSERT_TRUE(Make(wnd));
    const HWND button = ::CreateWindowEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 5, 5, wnd.m_hWnd,
                                         reinterpret_cast<HMENU>(UINT_PTR(101)), nullptr, nullptr);
    // The low word is the control's id and the high word its code, where 0 is a button click.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(101, 0), reinterpret_cast<LPARAM>(button));
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(1007, 0x0300), 0);
    // Right id but wrong code, then a code that fits but an id without an entry. Neither may add a
    // call, so "change" stays the last one.
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(1007, 0x0400), 0);
    wnd.SendMessage(WM_COMMAND, MAKEWPARAM(102, 0), 0);
    EXPECT_EQ(wnd.calls.back(), "change");
    EXPECT_EQ(std::count(wnd.calls.begin(), wnd.calls.end(), "switch"), 1);
    NMHDR header{button, 1004, 0xFFFFFD2E};
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 1004, reinterpret_cast<LPARAM>(&header)), 7);
    header.idFrom = 1005;
    // No entry has id 1005, so the default answer 0 comes back and deltas keeps its value from the
    // first notification, -722 as an int.
    EXPECT_EQ(wnd.SendMessage(WM_NOTIFY, 1005, reinterpret_cast<LPARAM>(&header)), 0);
    EXPECT_EQ(wnd.deltas, int(0xFFFFFD2E));
}

TEST_F(WndTest, SubclassingAControlPutsItsObjectFirstAndKeepsItsOldProcedure)
{
    CWnd parent;
    ASSERT_TRUE(Make(parent));
    const HWND control = ::CreateWindowEx(0, AfxRegisterWndClass(0), "Static", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5,
                                          parent.m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(1010)), nullptr, nullptr);
    CBaseWnd object;
    EXPECT_TRUE(object.SubclassDlgItem(1010, &parent));
    // The refused temporary is destroyed at once, and the window must stay with the first object,
    // as the next check shows.
    EXPECT_FALSE(CBaseWnd().SubclassDlgItem(1010, &parent)) << "one object per window";
    EXPECT_EQ(parent.GetDlgItem(1010), &object);
    EXPECT_EQ(::SendMessage(control, WM_GETBACKCOLOR, 0, 0), LRESULT(RGB(1, 2, 3)));
    char text[8];
    // CBaseWnd has no entry for the text messages, so they reach the control's old procedure,
    // which knows the six letters of "Static".
    EXPECT_EQ(object.GetWindowText(text, sizeof text), 6);
    EXPECT_EQ(object.UnsubclassWindow(), control);
    // The window outlives the separation, but its messages no longer pass through the object's
    // map.
    EXPECT_EQ(::SendMessage(control, WM_GETBACKCOLOR, 0, 0), 0);
}

// Records the window it holds when told it is about to take it over.
class CPresubclassWnd : public CBaseWnd {
public:
    // A list rather than a flag, so a second call or a handle not yet set would show.
    std::vector<HWND> presubclassed;
    void PreSubclassWindow() override
    {
        presubclassed.push_back(m_hWnd);
        calls.emplace_back("presubclass");
        CBaseWnd::PreSubclassWindow();
    }
};

TEST_F(WndTest, PreSubclassWindowComesOnceWithTheWindowHeldWhetherTakenOverOrCreated)
{
    CWnd parent;
    ASSERT_TRUE(Make(parent));
    const HWND control = ::CreateWindowEx(0, AfxRegisterWndClass(0), "", WS_CHILD, 0, 0, 5, 5, parent.m_hWnd,
                                          reinterpret_cast<HMENU>(UINT_PTR(1010)), nullptr, nullptr);
    CPresubclassWnd taken;
    ASSERT_TRUE(taken.SubclassDlgItem(1010, &parent));
    EXPECT_EQ(taken.presubclassed, std::vector<HWND>{control});
    CPresubclassWnd created;
    ASSERT_TRUE(Make(created, "Tourbelin"));
    EXPECT_EQ(created.presubclassed, std::vector<HWND>{created.m_hWnd});
    // Stops the test here if calls are missing, since the indexing below does no check of its own.
    ASSERT_GE(created.calls.size(), 2u);
    EXPECT_EQ(created.calls[0], "presubclass");
    EXPECT_EQ(created.calls[1], "create Tourbelin") << "the window's first messages come after";
}

TEST_F(WndTest, TemporaryWrappersLastUntilIdleAndDeadHandlesHaveNone)
{
    // Made through the plain API, so no CWnd object belongs to it and FromHandle has to supply a
    // wrapper.
    const HWND foreign = ::CreateWindowEx(0, AfxRegisterWndClass(0), "", WS_POPUP, 0, 0, 5, 5, nullptr, nullptr,
                                          nullptr, nullptr);
    CWnd* wrapper = CWnd::FromHandle(foreign);
    ASSERT_NE(wrapper, nullptr);
    EXPECT_EQ(CWnd::FromHandle(foreign), wrapper);
    EXPECT_EQ(CWnd::FromHandlePermanent(foreign), nullptr);
    // Frees the wrapper, so the pointer above must not be used from here on; the checks below go
    // by the handle.
    AfxDeleteTempObjects();
    EXPECT_TRUE(::IsWindow(foreign)) << "freeing a wrapper leaves its window alone";
    ::DestroyWindow(foreign);
    EXPECT_EQ(CWnd::FromHandle(foreign), nullptr);
}

TEST_F(WndTest, ObjectsOwnedByTheirWindowsDeleteThemselvesAndObjectsDestroyTheirWindows)
{
    int alive = 0;
    CSelfDeleting* owned = new CSelfDeleting(&alive);
    ASSERT_TRUE(Make(*owned));
    // Kept in a local because the object is gone once its window is destroyed and its m_hWnd can
    // no longer be read.
    const HWND hwnd = owned->m_hWnd;
    EXPECT_EQ(alive, 1);
    ::DestroyWindow(hwnd);
    EXPECT_EQ(alive, 0);
    // Counted anew after the first window has gone, as the baseline for the second half.
    const std::size_t windows = plat::LiveHandleCount(plat::HandleKind::Window);
    {
        // Leaving the block runs the destructor, which destroys the window, so the count falls
        // back to the baseline.
        CWnd member;
        ASSERT_TRUE(Make(member));
        EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Window), windows + 1);
    }
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Window), windows);
}

TEST_F(WndTest, DestroyingTheMainWindowPostsQuitAndClearsThePointer)
{
    CWinApp app("test");
    CWnd main;
    ASSERT_TRUE(Make(main));
    // This pointer alone makes it the main window; destroying it must both post the quit and clear
    // the pointer, which would otherwise dangle.
    app.m_pMainWnd = &main;
    EXPECT_EQ(AfxGetMainWnd(), &main);
    main.DestroyWindow();
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    MSG msg;
    ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(msg.message, WM_QUIT);
    EXPECT_EQ(msg.wParam, 0u);
}

TEST_F(WndTest, AModalLoopRunsUntilEndModalLoopAndLeavesAQuitForTheOuterLoop)
{
    CModalWnd wnd;
    ASSERT_TRUE(Make(wnd));
    wnd.SetTimer(1, 100);
    display.EndAt(1000);
    EXPECT_EQ(wnd.RunModalLoop(), 3);
    // Exactly the timer's interval has passed, so the loop ended on the first tick.
    EXPECT_EQ(::GetTickCount(), 100u);
    ::PostQuitMessage(4);
    // A quit request ends a modal loop with -1, which keeps it apart from the values given to
    // EndModalLoop.
    EXPECT_EQ(wnd.RunModalLoop(), -1);
    MSG msg;
    // GetMessage returns FALSE only for WM_QUIT, so the modal loop must have left the request in
    // place for the loop around it.
    EXPECT_FALSE(::GetMessage(&msg, nullptr, 0, 0)) << "the quit request is still there";
}

namespace {

class CTestApp : public CWinApp {
public:
    BOOL m_bRun = FALSE;
    BOOL InitInstance() override
    {
        // Posted before the main loop starts, so that loop ends at once with 9 as its exit code.
        if (m_bRun)
            ::PostQuitMessage(9);
        // A screen's modal loop pumps through the thread: the last message it
        // saw (here the Escape key that ended it) is no exit code.
        m_msgCur.message = WM_KEYDOWN;
        m_msgCur.wParam = 27;
        return m_bRun;
    }
};

}  // namespace

TEST_F(WndTest, TheProgramRunsItsLoopOnlyWhenInitInstanceSaysSo)
{
    CTestApp app;
    // Constructing the object is enough to make it the application that AfxWinMain runs.
    ASSERT_EQ(AfxGetApp(), &app);
    // InitInstance returns FALSE, so the loop is skipped, and the 27 left in m_msgCur must not
    // come out as the exit code.
    EXPECT_EQ(AfxWinMain(), 0);
    app.m_bRun = TRUE;
    EXPECT_EQ(AfxWinMain(), 9);
}

namespace {

// A control that answers its own notifications, as owner-drawn buttons do.
class CSelfNotifying : public CWnd {
public:
    int notified = 0;

protected:
    // TRUE says the control has dealt with the notification, which keeps it from the parent's map.
    // FALSE lets the parent look.
    BOOL OnChildNotify(UINT message, WPARAM, LPARAM, LRESULT* pResult) override
    {
        if (message != WM_COMMAND)
            return FALSE;
        ++notified;
        *pResult = 0;
        return TRUE;
    }
};

}  // namespace

TEST_F(WndTest, AControlsOwnObjectSeesItsNotificationsBeforeTheParentsMap)
{
    // CDerivedWnd has a click entry for id 101, so a notification that got past the button would
    // be recorded as "switch".
    CDerivedWnd parent;
    ASSERT_TRUE(Make(parent));
    CSelfNotifying button;
    ASSERT_TRUE(button.CreateEx(0, AfxRegisterWndClass(0), "", WS_CHILD | WS_VISIBLE, 0, 0, 5, 5, parent.m_hWnd,
                                reinterpret_cast<HMENU>(UINT_PTR(101))));
    // The handle in lParam is what leads from the parent's message to the button's own object.
    parent.SendMessage(WM_COMMAND, MAKEWPARAM(101, 0), reinterpret_cast<LPARAM>(button.m_hWnd));
    EXPECT_EQ(button.notified, 1);
    EXPECT_EQ(std::count(parent.calls.begin(), parent.calls.end(), "switch"), 0);
    // The result tells whether the style changed, so adding the same bits again gives FALSE.
    EXPECT_TRUE(button.ModifyStyle(0, 0x0B));
    EXPECT_FALSE(button.ModifyStyle(0, 0x0B)) << "nothing left to change";
    EXPECT_EQ(button.GetStyle() & 0x0B, 0x0Bu);
}

// A screen ends as the program's screen cycle expects: its modal loop ends,
// its window is destroyed, and one message taken out afterwards is the quit
// request, so that the next screen's loop runs normally.
TEST_F(WndTest, AfterAMainWindowsModalLoopTheNextMessageIsTheQuitRequest)
{
    CWinApp app("test");
    for (int screen = 0; screen < 2; ++screen) {
        SCOPED_TRACE(screen);
        // A fresh dialog for each turn, while the application object stays; the main-window
        // pointer is therefore set again below.
        CModalWnd dialog;
        ASSERT_TRUE(Make(dialog));
        app.m_pMainWnd = &dialog;
        dialog.SetTimer(1, 100);
        // Counted from the present tick, since the same display serves both turns and its clock
        // has moved on by the second.
        display.EndAt(::GetTickCount() + 1000);
        EXPECT_EQ(dialog.RunModalLoop(), 3) << "the quit request of the screen before did not end this one";
        dialog.DestroyWindow();
        MSG msg;
        // Taking the request out matters: left in the queue, it would end the next turn's modal
        // loop with -1 instead of 3.
        ASSERT_TRUE(::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE));
        EXPECT_EQ(msg.message, WM_QUIT);
        ::DispatchMessage(&msg);
    }
}
