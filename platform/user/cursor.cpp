// The system's cursors, the one shown, and WM_SETCURSOR: sent to the window
// under the mouse as it moves or presses, answered by default with the class
// cursor.
#include "platform/user/cursor.h"

#include <memory>
#include <vector>

#include "platform/base/handles.h"
#include "platform/user/display_link.h"
#include "platform/user/icon.h"
#include "platform/user/internal/cursor_setting.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/metrics.h"
#include "platform/user/queue.h"

namespace plat {

namespace {

// A cursor's handle is an icon's, as on the platform the program expects. The
// display draws the pointer itself, so the picture is left clear.
HCURSOR MakeCursor()
{
    const int width = GetSystemMetrics(SM_CXCURSOR);
    const int height = GetSystemMetrics(SM_CYCURSOR);
    const std::size_t pixels = std::size_t(width) * std::size_t(height);
    auto icon = std::make_unique<Icon>(width, height, std::vector<std::uint32_t>(pixels),
                                       std::vector<bool>(pixels, true));
    return static_cast<HCURSOR>(RegisterHandle(std::move(icon), true));
}

}  // namespace

SharedCursors::~SharedCursors()
{
    for (const HCURSOR cursor : m_handles)
        if (cursor)
            ReleasePermanentHandle(cursor);
}

HCURSOR SharedCursors::Of(CursorShape shape)
{
    HCURSOR& slot = m_handles[std::size_t(shape)];
    if (!slot)
        slot = MakeCursor();
    return slot;
}

CursorShape SharedCursors::ShapeOf(HCURSOR cursor) const
{
    return cursor && cursor == m_handles[std::size_t(CursorShape::IBeam)] ? CursorShape::IBeam : CursorShape::Arrow;
}

void AskForCursor(const Hit& hit, UINT mouseMessage)
{
    if (!hit.hwnd) {
        SetCursor(LoadCursor(nullptr, IDC_ARROW));
        return;
    }
    SendMessage(hit.hwnd, WM_SETCURSOR, WPARAM(reinterpret_cast<UINT_PTR>(hit.hwnd)),
                MAKELPARAM(int(hit.code), int(mouseMessage)));
}

LRESULT DefaultSetCursor(const Window& window, WPARAM wParam, LPARAM lParam)
{
    // Taken before the parent is asked: its answer may end this window.
    const HWND hwnd = window.hwnd;
    const HCURSOR classCursor = window.windowClass ? window.windowClass->cursor : nullptr;
    if (IsChildStyle(window.style) && SendMessage(window.parent, WM_SETCURSOR, wParam, lParam))
        return TRUE;
    // Asked for a child under the mouse, a window leaves the cursor to it.
    if (reinterpret_cast<HWND>(wParam) != hwnd)
        return FALSE;
    const bool client = short(LOWORD(DWORD_PTR(lParam))) == HTCLIENT;
    SetCursor(client && classCursor ? classCursor : LoadCursor(nullptr, IDC_ARROW));
    return TRUE;
}

}  // namespace plat

using namespace plat;

HCURSOR LoadCursor(HINSTANCE instance, LPCSTR name)
{
    if (instance)
        return nullptr;
    if (name == IDC_ARROW)
        return Windows().cursors.Of(CursorShape::Arrow);
    if (name == IDC_IBEAM)
        return Windows().cursors.Of(CursorShape::IBeam);
    return nullptr;
}

HCURSOR SetCursor(HCURSOR cursor)
{
    WindowState& state = Windows();
    const HCURSOR previous = state.shownCursor;
    if (cursor == previous)
        return previous;
    state.shownCursor = cursor;
    if (cursor)
        CurrentDisplay().SetCursor(state.cursors.ShapeOf(cursor));
    return previous;
}

HCURSOR GetCursor() { return Windows().shownCursor; }
