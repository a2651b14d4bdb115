// The pointer's shape over the program: the I-beam over the count box's and
// the description pane's text, the arrow everywhere else, and no change
// while a press holds the mouse.
#include <gtest/gtest.h>

#include <functional>

#include "resources/resource.h"
#include "tests/app/program_run.h"

namespace {

using plat::CursorShape;

// The screen point dx pixels into the control's client area, halfway down;
// a negative dx counts from its right edge.
POINT InClient(CDialog& dialog, int nID, int dx)
{
    const HWND hwnd = ::GetDlgItem(dialog.m_hWnd, nID);
    RECT rc{};
    ::GetClientRect(hwnd, &rc);
    POINT point{dx >= 0 ? dx : rc.right + dx, rc.bottom / 2};
    ::ClientToScreen(hwnd, &point);
    return point;
}

// The point, which must lie on that part of the control's frame.
POINT OnFrame(CDialog& dialog, int nID, POINT point, LRESULT part)
{
    const HWND hwnd = ::GetDlgItem(dialog.m_hWnd, nID);
    EXPECT_EQ(::WindowFromPoint(point), hwnd);
    EXPECT_EQ(::SendMessage(hwnd, WM_NCHITTEST, 0, MAKELPARAM(point.x, point.y)), part);
    return point;
}

// Just right of the control's client area: its vertical scroll bar.
POINT OnScrollBar(CDialog& dialog, int nID)
{
    const POINT lastColumn = InClient(dialog, nID, -1);
    return OnFrame(dialog, nID, {lastColumn.x + 4, lastColumn.y}, HTVSCROLL);
}

// The left edge of the control's window, its border.
POINT OnBorder(CDialog& dialog, int nID)
{
    RECT rc{};
    ::GetWindowRect(::GetDlgItem(dialog.m_hWnd, nID), &rc);
    return OnFrame(dialog, nID, {rc.left, (rc.top + rc.bottom) / 2}, HTBORDER);
}

struct Row {
    const char* name;
    Screen screen;
    std::function<POINT(ProgramRun&, CDialog&)> where;
    CursorShape shape;
};

}  // namespace

TEST(Cursor, EachPlaceOfBothScreensShowsItsCursor)
{
    const auto count = [](ProgramRun&, CDialog& d) { return InClient(d, IDC_COUNT, 4); };
    const auto pane = [](ProgramRun&, CDialog& d) { return InClient(d, IDC_DESCRIPTION, 20); };
    const Row rows[] = {
        {"the count box's text", Screen::Simulation, count, CursorShape::IBeam},
        {"the count box's border", Screen::Simulation, [](ProgramRun&, CDialog& d) { return OnBorder(d, IDC_COUNT); },
         CursorShape::Arrow},
        {"the count box's text again", Screen::Simulation, count, CursorShape::IBeam},
        {"Terminer", Screen::Simulation, [](ProgramRun&, CDialog& d) { return CentreOf(d, IDCANCEL); },
         CursorShape::Arrow},
        {"the count box's text", Screen::Simulation, count, CursorShape::IBeam},
        {"a caption", Screen::Simulation, [](ProgramRun&, CDialog& d) { return CentreOf(d, IDC_COUNT_CAPTION); },
         CursorShape::Arrow},
        {"the count box's text", Screen::Simulation, count, CursorShape::IBeam},
        {"the backdrop", Screen::Simulation, [](ProgramRun&, CDialog&) { return POINT{2, 2}; }, CursorShape::Arrow},
        {"the count box's text", Screen::Simulation, count, CursorShape::IBeam},
        {"the corner button", Screen::Simulation, [](ProgramRun& run, CDialog&) { return run.CornerButton(); },
         CursorShape::Arrow},
        {"the pane's text", Screen::Catalogue, pane, CursorShape::IBeam},
        {"the pane's scroll bar", Screen::Catalogue,
         [](ProgramRun&, CDialog& d) { return OnScrollBar(d, IDC_DESCRIPTION); }, CursorShape::Arrow},
        {"the pane's text", Screen::Catalogue, pane, CursorShape::IBeam},
        {"Retour", Screen::Catalogue, [](ProgramRun&, CDialog& d) { return CentreOf(d, IDC_RETOUR); },
         CursorShape::Arrow},
        {"the pane's text", Screen::Catalogue, pane, CursorShape::IBeam},
        {"a tile", Screen::Catalogue, [](ProgramRun&, CDialog& d) { return CentreOf(d, IDC_TILE_FIRST + 3); },
         CursorShape::Arrow},
    };
    ProgramRun run;
    for (const Row& row : rows) {
        run.script.On(row.screen, [&](CDialog& dialog) { run.display.MoveMouse(row.where(run, dialog)); });
        run.script.On(row.screen, [&](CDialog&) {
            EXPECT_EQ(run.display.Cursor(), row.shape) << row.name;
            // The simulation's last place is the corner button, which takes the program to the catalogue.
            if (&row + 1 != std::end(rows) && row.screen != (&row + 1)->screen)
                run.ClickCorner();
        });
    }
    run.script.On(Screen::Catalogue, [&](CDialog&) { run.display.Key(VK_ESCAPE); });
    EXPECT_EQ(run.Run(), 0);
}

// A press in the count box holds the mouse for a selection: dragged out over
// the dialog, the pointer stays the I-beam until the button is let go.
TEST(Cursor, ADragOutOfTheCountBoxKeepsTheIBeamUntilTheRelease)
{
    ProgramRun run;
    POINT outside{};
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        outside = CentreOf(dialog, IDC_COUNT_CAPTION);
        const POINT count = InClient(dialog, IDC_COUNT, 4);
        run.display.MoveMouse(count).Press(count).MoveMouse(outside);
    });
    run.script.On(Screen::Simulation, [&](CDialog& dialog) {
        EXPECT_EQ(::GetCapture(), ::GetDlgItem(dialog.m_hWnd, IDC_COUNT));
        EXPECT_EQ(run.display.Cursor(), CursorShape::IBeam);
        run.display.Release(outside).MoveMouse({outside.x + 1, outside.y});
    });
    run.script.On(Screen::Simulation, [&](CDialog&) {
        EXPECT_EQ(::GetCapture(), nullptr);
        EXPECT_EQ(run.display.Cursor(), CursorShape::Arrow);
        run.display.Key(VK_ESCAPE);
    });
    EXPECT_EQ(run.Run(), 0);
}
