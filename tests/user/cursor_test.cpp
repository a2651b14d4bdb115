// The cursor: the system's shared cursors, WM_SETCURSOR sent to the window
// under a free mouse as it moves or presses, and the default answer (the
// parent first, the class cursor over the client area, else the arrow).
#include "platform/base/handles.h"
#include "tests/user/window_fixture.h"

namespace {

using plat::CursorShape;

// Adds a second window class beside those of the base fixture. It has the same window procedure
// but the I-beam as its class cursor, so the shape on the display tells which window's class
// cursor was used.
class Cursor : public WindowTest {
protected:
    static constexpr const char* kIBeamClass = "TestIBeamWindow";

    Cursor()
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = &WindowTest::Proc;
        wc.hCursor = LoadCursor(nullptr, IDC_IBEAM);
        wc.lpszClassName = kIBeamClass;
        RegisterClass(&wc);
    }

    // Takes the corners of a rectangle, while CreateWindowEx wants a size: {10, 10, 110, 60}
    // becomes a child 100 wide and 50 high at (10, 10) in its parent.
    static HWND IBeamChild(HWND parent, RECT r, DWORD style = WS_CHILD | WS_VISIBLE)
    {
        return CreateWindowEx(0, kIBeamClass, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                              nullptr, nullptr, nullptr);
    }

    // Moves the mouse there and handles what it brings.
    CursorShape MoveTo(POINT point)
    {
        // The shape is read only after Drain, because the windows choose the cursor while they
        // handle the messages that the move brings.
        display.MoveMouse(point);
        Drain();
        return display.Cursor();
    }
};

}  // namespace

TEST_F(Cursor, TheSystemCursorsAreSharedPermanentHandles)
{
    // Counted ahead of the loads below, so that an equal count afterwards shows they added no live
    // icon handle.
    const std::size_t icons = plat::LiveHandleCount(plat::HandleKind::Icon);
    const HCURSOR arrow = LoadCursor(nullptr, IDC_ARROW);
    const HCURSOR ibeam = LoadCursor(nullptr, IDC_IBEAM);
    ASSERT_TRUE(arrow);
    ASSERT_TRUE(ibeam);
    EXPECT_NE(arrow, ibeam);
    EXPECT_EQ(LoadCursor(nullptr, IDC_ARROW), arrow);
    EXPECT_EQ(LoadCursor(nullptr, IDC_IBEAM), ibeam);
    EXPECT_TRUE(plat::IsPermanentHandle(arrow));
    EXPECT_EQ(plat::LiveHandleCount(plat::HandleKind::Icon), icons) << "shared cursors are never counted as leaks";
    EXPECT_EQ(LoadCursor(nullptr, MAKEINTRESOURCE(32514)), nullptr) << "a cursor the system has not";
    EXPECT_EQ(LoadCursor(reinterpret_cast<HINSTANCE>(1), IDC_ARROW), nullptr) << "the program has no cursors";

    // SetCursor returns the cursor it replaces: null here, as none was set before, and then the
    // one from the call before.
    EXPECT_EQ(SetCursor(ibeam), nullptr);
    EXPECT_EQ(display.Cursor(), CursorShape::IBeam);
    EXPECT_EQ(GetCursor(), ibeam);
    EXPECT_EQ(SetCursor(arrow), ibeam);
    EXPECT_EQ(display.Cursor(), CursorShape::Arrow);
    EXPECT_EQ(SetCursor(ibeam), arrow);
    EXPECT_EQ(SetCursor(nullptr), ibeam);
    EXPECT_EQ(display.Cursor(), CursorShape::IBeam) << "the display cannot hide the pointer and keeps its shape";
}

// A frame of a top-level window with a bordered I-beam child and a child of
// the arrow class; each point shows what the window under it sets.
TEST_F(Cursor, EachMoveShowsTheCursorOfWhatLiesUnderTheMouse)
{
    const HWND top = Popup({20, 20, 220, 170});
    const HWND text = IBeamChild(top, {10, 10, 110, 60}, WS_CHILD | WS_VISIBLE | WS_BORDER);
    const HWND scrolled = IBeamChild(top, {10, 70, 110, 120}, WS_CHILD | WS_VISIBLE | WS_VSCROLL);
    const HWND plain = Child(top, {120, 10, 190, 60}, 1);
    const HWND disabled = Popup({240, 20, 300, 80}, WS_POPUP | WS_VISIBLE | WS_DISABLED);
    Drain();
    struct Row {
        const char* name;
        POINT point;
        HWND under;
        LRESULT hit;
        CursorShape shape;
    };
    // Points are on the screen, child rectangles relative to the parent at (20, 20). The first
    // child thus starts at (30, 30), on its border, and its client area one pixel further in, at
    // (31, 31). The scrolled child spans x from 30 to 130, so 128 falls on its bar. The I-beam
    // rows come back in between so that an arrow after them is a real change and not a leftover
    // shape.
    const Row rows[] = {
        {"the I-beam child's client area", {60, 50}, text, HTCLIENT, CursorShape::IBeam},
        {"its border", {30, 30}, text, HTBORDER, CursorShape::Arrow},
        {"its client area again", {31, 31}, text, HTCLIENT, CursorShape::IBeam},
        {"the arrow child", {160, 50}, plain, HTCLIENT, CursorShape::Arrow},
        {"a text beside a scroll bar", {40, 110}, scrolled, HTCLIENT, CursorShape::IBeam},
        {"its scroll bar", {128, 110}, scrolled, HTVSCROLL, CursorShape::Arrow},
        {"the I-beam child", {60, 50}, text, HTCLIENT, CursorShape::IBeam},
        {"the top-level window", {200, 150}, top, HTCLIENT, CursorShape::Arrow},
        {"the I-beam child", {60, 50}, text, HTCLIENT, CursorShape::IBeam},
        {"a disabled window", {260, 40}, disabled, HTERROR, CursorShape::Arrow},
        {"the I-beam child", {60, 50}, text, HTCLIENT, CursorShape::IBeam},
        {"no window", {310, 230}, nullptr, 0, CursorShape::Arrow},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        // Emptied for each row, so that the entries found belong to this move alone.
        Log().clear();
        EXPECT_EQ(MoveTo(row.point), row.shape);
        const std::vector<Logged> asked = Entries(WM_SETCURSOR);
        // With no window under the mouse nobody is asked, yet the shape must still go back to the
        // arrow.
        if (!row.under) {
            EXPECT_TRUE(asked.empty());
            continue;
        }
        ASSERT_FALSE(asked.empty());
        EXPECT_EQ(asked[0].hwnd, row.under) << "the window under the mouse is asked first";
        for (const Logged& entry : asked) {
            // The parent's copy of the message also names the child in wParam. The low word of
            // lParam is the hit code and the high word the mouse message that led to the question.
            EXPECT_EQ(entry.wParam, WPARAM(reinterpret_cast<UINT_PTR>(row.under)));
            EXPECT_EQ(entry.lParam, MAKELPARAM(int(row.hit), WM_MOUSEMOVE));
        }
        // A child's parent is asked on its behalf, and asked before the mouse message comes.
        EXPECT_EQ(asked.size(), row.under == top || row.under == disabled ? 1u : 2u);
        // Only a move over the client area arrives as WM_MOUSEMOVE, so the order, cursor question
        // first and then the move, is checked for those rows alone.
        if (row.hit == HTCLIENT) {
            EXPECT_EQ(MessagesOf(row.under, {WM_NCHITTEST}), (std::vector<UINT>{WM_SETCURSOR, WM_MOUSEMOVE}));
        }
    }
}

TEST_F(Cursor, MovesAndPressesAskForTheCursorAndReleasesAndKeysDoNot)
{
    const HWND top = Popup({0, 0, 200, 200});
    // Keys go to the window with the focus, so top needs it to receive the WM_CHAR counted at the
    // end.
    SetFocus(top);
    display.MoveMouse({50, 50}).Press({50, 50}).Release({50, 50}).Press({50, 50}, plat::MouseButton::Right);
    display.Release({50, 50}, plat::MouseButton::Right).Key(VK_SPACE).Type("x").Wheel({50, 50}, 120);
    Run();
    std::vector<UINT> asked;
    // The high word of lParam says which mouse message raised each question, so the list shows the
    // causes in order.
    for (const Logged& entry : Entries(WM_SETCURSOR))
        asked.push_back(HIWORD(DWORD_PTR(entry.lParam)));
    // One question each for the move, the left press and the right press; both releases, the keys
    // and the wheel add none.
    EXPECT_EQ(asked, (std::vector<UINT>{WM_MOUSEMOVE, WM_LBUTTONDOWN, WM_RBUTTONDOWN}));
    EXPECT_EQ(Count(top, WM_SETCURSOR), 3);
    EXPECT_EQ(Count(top, WM_CHAR), 1) << "the keys were played";
}

// The parent has the first word: answering TRUE, it decides over its children.
TEST_F(Cursor, AParentThatSetsTheCursorItselfOverridesItsChild)
{
    const HWND top = Popup({0, 0, 200, 200});
    IBeamChild(top, {10, 10, 110, 110});
    // The handler captures this flag by reference, so changing it later alters the handler already
    // installed.
    bool parentDecides = true;
    // The child's own message goes on to DefWindowProc, which asks the parent before using the
    // class cursor. While the parent answers TRUE the child's I-beam is not reached; once it falls
    // through to the default as well, the child's class cursor counts again.
    On(WM_SETCURSOR, [&](HWND hwnd, WPARAM wParam, LPARAM lParam) {
        if (hwnd == top && parentDecides) {
            SetCursor(LoadCursor(nullptr, IDC_ARROW));
            return LRESULT(TRUE);
        }
        return DefWindowProc(hwnd, WM_SETCURSOR, wParam, lParam);
    });
    EXPECT_EQ(MoveTo({50, 50}), CursorShape::Arrow);
    parentDecides = false;
    // One pixel further on and still inside the child: a fresh move asks the question again.
    EXPECT_EQ(MoveTo({51, 51}), CursorShape::IBeam);
}

// While a window holds the mouse the cursor stays as it was, wherever the
// mouse goes, and nobody is asked.
TEST_F(Cursor, ACapturedMouseKeepsTheCursor)
{
    const HWND top = Popup({0, 0, 200, 200});
    const HWND text = IBeamChild(top, {10, 10, 110, 110});
    // Makes the pressed window take the mouse, as the check of GetCapture below confirms.
    CaptureWhilePressed();
    // The I-beam has to be showing before the press, since that is the shape the capture must
    // preserve.
    EXPECT_EQ(MoveTo({50, 50}), CursorShape::IBeam);
    display.Press({50, 50});
    Drain();
    ASSERT_EQ(GetCapture(), text);
    Log().clear();
    // This point lies over the top-level window, which would show the arrow, and the next one lies
    // outside both windows; the I-beam stays at both.
    EXPECT_EQ(MoveTo({150, 150}), CursorShape::IBeam);
    EXPECT_EQ(MoveTo({300, 230}), CursorShape::IBeam);
    EXPECT_TRUE(Entries(WM_SETCURSOR).empty());
    // Both moves still reach the window that holds the mouse, although neither point is over it.
    EXPECT_EQ(Count(text, WM_MOUSEMOVE), 2);
    display.Release({300, 230});
    Drain();
    // The same point as the first captured move now gives the arrow, so it was the capture that
    // held the shape.
    EXPECT_EQ(MoveTo({150, 150}), CursorShape::Arrow);
}
