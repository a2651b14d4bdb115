// Windows: creation, destruction, the tree, geometry, z-order, longs and texts.
#include <cstring>

#include "tests/user/window_fixture.h"

using WindowLife = WindowTest;

// Creation runs inside CreateWindowEx, so the whole log is there once Popup returns. The order is
// compared exactly, with hit tests left out.
TEST_F(WindowLife, CreationSendsTheCreateMessagesWithTheCreateStruct)
{
    CREATESTRUCT seen{};
    On(WM_CREATE, [&](HWND, WPARAM, LPARAM lp) {
        // The struct is copied because the pointer in lParam is good only while WM_CREATE is being
        // handled, and the checks run after creation.
        seen = *reinterpret_cast<const CREATESTRUCT*>(lp);
        return LRESULT(0);
    });
    const HWND hwnd = Popup({10, 20, 110, 70});
    ASSERT_TRUE(IsWindow(hwnd));
    EXPECT_EQ(MessagesOf(hwnd, {WM_NCHITTEST}),
              (std::vector<UINT>{WM_NCCREATE, WM_CREATE, WM_SIZE, WM_MOVE, WM_SHOWWINDOW}));
    EXPECT_EQ(seen.x, 10);
    EXPECT_EQ(seen.y, 20);
    // Popup turns corners into a size: 110 - 10 = 100 wide and 70 - 20 = 50 high. The struct
    // carries width and height, not right and bottom.
    EXPECT_EQ(seen.cx, 100);
    EXPECT_EQ(seen.cy, 50);
    EXPECT_TRUE(IsWindowVisible(hwnd));
}

TEST_F(WindowLife, RefusedCreationsGiveNullAndLeaveNoHandle)
{
    // Taken before the first attempt and compared after the last, so a refused window that kept
    // its handle would show as a higher count.
    const std::size_t before = plat::LiveHandleCount(plat::HandleKind::Window);
    EXPECT_EQ(CreateWindowEx(0, "NoSuchClass", "", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr, nullptr, nullptr), nullptr);
    EXPECT_EQ(Child(nullptr, {0, 0, 10, 10}, 1), nullptr);
    // The two creation messages refuse in different ways: WM_CREATE with -1, WM_NCCREATE with
    // FALSE. A 0 from WM_CREATE means go on.
    On(WM_CREATE, [](HWND, WPARAM, LPARAM) { return LRESULT(-1); });
    EXPECT_EQ(Popup({0, 0, 10, 10}), nullptr);
    // With the WM_CREATE handler gone, the next null can only come from the WM_NCCREATE answer.
    Handlers().clear();
    On(WM_NCCREATE, [](HWND, WPARAM, LPARAM) { return LRESULT(FALSE); });
    EXPECT_EQ(Popup({0, 0, 10, 10}), nullptr);
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Window), before);
}

TEST_F(WindowLife, AnOrdinalNameGivesAnEmptyText)
{
    // Dialog templates name a picture static's bitmap by number; that is no text.
    const HWND hwnd = CreateWindowEx(0, kClass, MAKEINTRESOURCE(3800), WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                     nullptr, nullptr);
    ASSERT_TRUE(IsWindow(hwnd));
    // Filled beforehand, so that an empty result proves the terminator was written and the buffer
    // not merely left alone.
    char text[8] = "x";
    EXPECT_EQ(GetWindowText(hwnd, text, int(sizeof text)), 0);
    EXPECT_STREQ(text, "");
}

TEST_F(WindowLife, DestroySendsDestroyThenChildrenThenNcDestroyLast)
{
    const std::size_t before = plat::LiveHandleCount(plat::HandleKind::Window);
    const HWND parent = Popup({0, 0, 100, 100});
    const HWND child = Child(parent, {0, 0, 10, 10}, 1);
    const HWND grandchild = Child(child, {0, 0, 5, 5}, 2);
    Log().clear();
    EXPECT_TRUE(DestroyWindow(parent));
    // Three windows share one log, so each message is kept with its window.
    std::vector<std::pair<HWND, UINT>> order;
    for (const Logged& e : Log())
        if (e.message == WM_DESTROY || e.message == WM_NCDESTROY)
            order.emplace_back(e.hwnd, e.message);
    // WM_DESTROY goes down the tree while the children still exist, and WM_NCDESTROY comes back
    // up. A window's own WM_NCDESTROY therefore finds its children already gone.
    EXPECT_EQ(order, (std::vector<std::pair<HWND, UINT>>{{parent, WM_DESTROY},
                                                         {child, WM_DESTROY},
                                                         {grandchild, WM_DESTROY},
                                                         {grandchild, WM_NCDESTROY},
                                                         {child, WM_NCDESTROY},
                                                         {parent, WM_NCDESTROY}}));
    EXPECT_FALSE(IsWindow(parent));
    EXPECT_FALSE(IsWindow(grandchild));
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Window), before);
    EXPECT_FALSE(DestroyWindow(parent));
}

TEST_F(WindowLife, OwnedPopupsEndWithTheirOwner)
{
    const HWND owner = Popup({0, 0, 100, 100});
    const HWND owned = Popup({10, 10, 20, 20}, WS_POPUP | WS_VISIBLE, owner);
    // A popup has no parent, so the handle given at creation makes an owner, and GetParent answers
    // with that.
    EXPECT_EQ(GetParent(owned), owner);
    EXPECT_EQ(GetWindow(owned, GW_OWNER), owner);
    DestroyWindow(owner);
    EXPECT_FALSE(IsWindow(owned));
}

TEST_F(WindowLife, DestroyingFromInsideItsOwnDestroyIsHarmless)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    On(WM_DESTROY, [](HWND self, WPARAM, LPARAM) {
        // The outer call is already tearing the window down, so the nested one reports failure and
        // starts nothing.
        EXPECT_FALSE(DestroyWindow(self));
        return LRESULT(0);
    });
    EXPECT_TRUE(DestroyWindow(hwnd));
    // Exactly one final message shows that the teardown ran once.
    EXPECT_EQ(Count(hwnd, WM_NCDESTROY), 1);
}

using WindowTree = WindowTest;

TEST_F(WindowTree, ChildrenComeInCreationOrderAndAreFoundById)
{
    const HWND dialog = Popup({0, 0, 200, 200});
    // The ids 1000, 2 and 1007 are out of numeric order, so siblings sorted by id could not pass
    // for creation order.
    const HWND first = Child(dialog, {0, 0, 10, 10}, 1000);
    const HWND second = Child(dialog, {20, 0, 30, 10}, 2);
    const HWND third = Child(dialog, {40, 0, 50, 10}, 1007);
    EXPECT_EQ(GetWindow(dialog, GW_CHILD), first);
    EXPECT_EQ(GetWindow(first, GW_HWNDNEXT), second);
    EXPECT_EQ(GetWindow(second, GW_HWNDNEXT), third);
    EXPECT_EQ(GetWindow(third, GW_HWNDNEXT), nullptr);
    EXPECT_EQ(GetWindow(third, GW_HWNDPREV), second);
    EXPECT_EQ(GetDlgItem(dialog, 1007), third);
    EXPECT_EQ(GetDlgItem(dialog, 55), nullptr);
    EXPECT_EQ(GetDlgCtrlID(second), 2);
    EXPECT_EQ(GetDlgCtrlID(dialog), 0);
    EXPECT_EQ(GetParent(first), dialog);
    EXPECT_TRUE(IsChild(dialog, first));
    EXPECT_FALSE(IsChild(first, dialog));
}

TEST_F(WindowTree, SetWindowPosToTheTopKeepsPlaceAndSizeAndOwnedWindowsStayAbove)
{
    const HWND backdrop = Popup({0, 0, 320, 240});
    const HWND dialog = Popup({50, 50, 150, 150});
    const HWND tip = Popup({60, 60, 70, 70}, WS_POPUP | WS_VISIBLE, dialog);
    // The newest popup is also owned by the dialog, so it starts on top.
    EXPECT_EQ(GetTopWindow(nullptr), tip);
    // The four zeros are ignored under these flags. The rectangle read below would be empty if
    // they were used as a size.
    EXPECT_TRUE(SetWindowPos(backdrop, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
    EXPECT_EQ(GetTopWindow(nullptr), backdrop);
    RECT rect;
    GetWindowRect(backdrop, &rect);
    EXPECT_EQ(rect.right, 320);
    EXPECT_EQ(rect.bottom, 240);
    // Raising the owner takes its owned window along: the order becomes tip, dialog, backdrop.
    SetWindowPos(dialog, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE);
    EXPECT_EQ(GetTopWindow(nullptr), tip);
    EXPECT_EQ(GetWindow(tip, GW_HWNDNEXT), dialog);
    EXPECT_EQ(GetWindow(dialog, GW_HWNDNEXT), backdrop);
}

using WindowGeometry = WindowTest;

TEST_F(WindowGeometry, FramesShrinkTheClientAreaAndPointsConvertBothWays)
{
    const HWND popup = Popup({10, 20, 110, 120}, WS_POPUP | WS_VISIBLE | WS_BORDER);
    const HWND child = Child(popup, {5, 6, 45, 36}, 1, WS_CHILD | WS_VISIBLE | WS_BORDER);
    RECT client;
    GetClientRect(popup, &client);
    // WS_BORDER takes one pixel from each side: 100 - 2 = 98.
    EXPECT_EQ(client.right, 98);
    EXPECT_EQ(client.bottom, 98);
    RECT childRect;
    GetWindowRect(child, &childRect);
    // A child is placed from its parent's client corner, which lies one pixel inside the popup's
    // border: 16 across and 27 down.
    EXPECT_EQ(childRect.left, 10 + 1 + 5);
    EXPECT_EQ(childRect.top, 20 + 1 + 6);
    POINT p{0, 0};
    ClientToScreen(child, &p);
    // The child has a border as well, so its client area starts one further in: 16 + 1 = 17 and 27
    // + 1 = 28.
    EXPECT_EQ(p.x, 17);
    EXPECT_EQ(p.y, 28);
    ScreenToClient(popup, &p);
    // The same point goes on from screen to popup. The popup's client corner is at (11, 21), so
    // (17, 28) becomes (6, 7).
    EXPECT_EQ(p.x, 6);
    EXPECT_EQ(p.y, 7);
    POINT q{1, 1};
    MapWindowPoints(child, popup, &q, 1);
    // The child's client corner is (6, 7) in the popup's client area, so (1, 1) lands on (7, 8).
    EXPECT_EQ(q.x, 7);
    EXPECT_EQ(q.y, 8);
    RECT adjusted{0, 0, 100, 50};
    AdjustWindowRectEx(&adjusted, WS_POPUP | WS_DLGFRAME, FALSE, 0);
    // Here the calculation goes outward, from a client area to its window: three pixels on each
    // side give 0 - 3 = -3 and 50 + 3 = 53.
    EXPECT_EQ(adjusted.left, -3);
    EXPECT_EQ(adjusted.bottom, 53);
}

TEST_F(WindowGeometry, MovingAndSizingSendsMoveAndSize)
{
    const HWND hwnd = Popup({0, 0, 50, 50});
    // Creation has already logged a WM_SIZE and a WM_MOVE. Dropping them lets the list match
    // exactly and makes entry 0 below the one from SetWindowPos.
    Log().clear();
    SetWindowPos(hwnd, nullptr, 30, 40, 0, 0, SWP_NOSIZE | SWP_NOZORDER);
    SetWindowPos(hwnd, nullptr, 0, 0, 70, 80, SWP_NOMOVE | SWP_NOZORDER);
    EXPECT_EQ(MessagesOf(hwnd), (std::vector<UINT>{WM_MOVE, WM_SIZE}));
    // Without a frame, the client corner that WM_MOVE reports is the window's own corner.
    EXPECT_EQ(Entries(WM_MOVE)[0].lParam, MAKELPARAM(30, 40));
    EXPECT_EQ(Entries(WM_SIZE)[0].lParam, MAKELPARAM(70, 80));
    RECT rect;
    GetWindowRect(hwnd, &rect);
    EXPECT_EQ(rect.left, 30);
    // Each call kept what its flag protects, so the results add up: 30 + 70 = 100 and 40 + 80 =
    // 120.
    EXPECT_EQ(rect.right, 100);
    EXPECT_EQ(rect.bottom, 120);
}

using WindowAttributes = WindowTest;

TEST_F(WindowAttributes, StylesIdsUserDataAndVisibility)
{
    // Made without WS_VISIBLE. The child has its own visible bit, but IsWindowVisible also asks
    // its ancestors.
    const HWND parent = Popup({0, 0, 100, 100}, WS_POPUP);
    const HWND child = Child(parent, {0, 0, 10, 10}, 7);
    EXPECT_FALSE(IsWindowVisible(child)) << "hidden with its parent";
    ShowWindow(parent, SW_SHOW);
    EXPECT_TRUE(IsWindowVisible(child));
    // GWL_STYLE replaces the whole style, so the new bits are joined to the old ones to keep
    // WS_CHILD and WS_VISIBLE.
    SetWindowLong(child, GWL_STYLE, GetWindowLong(child, GWL_STYLE) | 0x0B);
    EXPECT_EQ(GetWindowLong(child, GWL_STYLE) & 0x0B, 0x0B);
    EXPECT_EQ(GetWindowLong(child, GWL_ID), 7);
    SetWindowLongPtr(child, GWL_USERDATA, 1234);
    EXPECT_EQ(GetWindowLongPtr(child, GWL_USERDATA), 1234);
    EXPECT_TRUE(IsWindowEnabled(child));
    // EnableWindow returns whether the window was disabled before the call, not whether the call
    // worked: FALSE here, TRUE when it is enabled again below.
    EXPECT_FALSE(EnableWindow(child, FALSE));
    EXPECT_FALSE(IsWindowEnabled(child));
    EXPECT_TRUE(EnableWindow(child, TRUE));
    EXPECT_EQ(Count(child, WM_ENABLE), 2);
}

namespace {

// The procedure that Subclass passes messages on to. It must be set before the window gets
// anything but WM_USER + 1.
WNDPROC g_previous = nullptr;

LRESULT Subclass(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_USER + 1)
        return 42;
    // The old procedure is reached through CallWindowProc because the value SetWindowLongPtr
    // returns need not be a plain function address on Windows.
    return CallWindowProc(g_previous, hwnd, message, wParam, lParam);
}

}  // namespace

TEST_F(WindowAttributes, SubclassingReplacesTheProcedureAndChainsToTheOldOne)
{
    const HWND hwnd = Popup({0, 0, 10, 10});
    g_previous = reinterpret_cast<WNDPROC>(SetWindowLongPtr(hwnd, GWL_WNDPROC, reinterpret_cast<LONG_PTR>(&Subclass)));
    EXPECT_EQ(g_previous, &WindowTest::Proc);
    EXPECT_EQ(SendMessage(hwnd, WM_USER + 1, 0, 0), 42);
    Log().clear();
    SendMessage(hwnd, WM_USER + 2, 0, 0);
    // The message appears in the log only because Subclass handed it on to WindowTest::Proc, which
    // writes the log.
    EXPECT_EQ(MessagesOf(hwnd), (std::vector<UINT>{WM_USER + 2}));
}

TEST_F(WindowAttributes, TextsAndClassNames)
{
    const HWND hwnd = CreateWindowEx(0, "testwindow", "Température du gaz", WS_POPUP, 0, 0, 10, 10, nullptr,
                                     nullptr, nullptr, nullptr);
    ASSERT_TRUE(hwnd) << "class names match without regard to case";
    char buffer[64];
    EXPECT_EQ(GetClassName(hwnd, buffer, sizeof buffer), 10);
    // The name comes back as registered, with its capitals, not as spelled in the creation call.
    EXPECT_STREQ(buffer, kClass);
    // The length counts bytes, as strlen does, so the accented letter counts for as many as its
    // encoding takes.
    EXPECT_EQ(GetWindowTextLength(hwnd), int(std::strlen("Température du gaz")));
    char small[5];
    // Five bytes hold four characters and the terminator, and the terminator is not counted in the
    // result.
    EXPECT_EQ(GetWindowText(hwnd, small, sizeof small), 4);
    EXPECT_STREQ(small, "Temp");
    SetWindowText(hwnd, "Tourbelin V:1.00");
    GetWindowText(hwnd, buffer, sizeof buffer);
    EXPECT_STREQ(buffer, "Tourbelin V:1.00");
}

// Calls a program can make with a handle that is stale, or of another kind.
TEST_F(WindowAttributes, StaleAndWrongKindHandlesAreHarmless)
{
    const HWND dead = Popup({0, 0, 10, 10});
    DestroyWindow(dead);
    const HBRUSH brush = CreateSolidBrush(RGB(1, 2, 3));
    // The brush is a live handle, so a check that only asks whether a handle exists would accept
    // it. The kind must match too.
    for (const HWND bad : {dead, reinterpret_cast<HWND>(brush)}) {
        SCOPED_TRACE(bad == dead ? "destroyed window" : "brush handle");
        RECT rect{1, 2, 3, 4};
        POINT point{5, 6};
        char text[8] = "x";
        EXPECT_FALSE(IsWindow(bad));
        EXPECT_EQ(SendMessage(bad, WM_USER, 0, 0), 0);
        EXPECT_FALSE(PostMessage(bad, WM_USER, 0, 0));
        EXPECT_FALSE(GetWindowRect(bad, &rect));
        EXPECT_FALSE(ClientToScreen(bad, &point));
        // A failed conversion leaves the caller's point as it was.
        EXPECT_EQ(point.x, 5);
        EXPECT_EQ(GetWindowText(bad, text, sizeof text), 0);
        EXPECT_FALSE(SetWindowText(bad, "y"));
        EXPECT_EQ(SetWindowLong(bad, GWL_STYLE, 0), 0);
        EXPECT_FALSE(ShowWindow(bad, SW_SHOW));
        EXPECT_FALSE(SetWindowPos(bad, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE));
        EXPECT_FALSE(InvalidateRect(bad, nullptr, TRUE));
        // A null window would ask for a timer without a window here, and for the screen's DC in
        // GetDC below. A bad handle must fail instead of being taken for null.
        EXPECT_EQ(SetTimer(bad, 1, 10, nullptr), 0u);
        EXPECT_FALSE(KillTimer(bad, 1));
        EXPECT_EQ(GetDC(bad), nullptr);
        EXPECT_EQ(SetFocus(bad), nullptr);
        EXPECT_EQ(GetFocus(), nullptr);
        EXPECT_EQ(GetDlgItem(bad, 1), nullptr);
        EXPECT_EQ(GetWindow(bad, GW_CHILD), nullptr);
        EXPECT_FALSE(DestroyWindow(bad));
        // A program can hold a message whose window has since been destroyed; dispatching it must
        // then do nothing and give 0.
        MSG msg{bad, WM_PAINT, 0, 0, 0, {}};
        EXPECT_EQ(DispatchMessage(&msg), 0);
    }
    // Deleted only after the loop, which needs the brush alive to stand for the wrong kind.
    DeleteObject(brush);
}
