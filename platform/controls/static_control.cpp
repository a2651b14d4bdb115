/*
 * Implements the "Static" window class, which shows text or a bitmap. StaticProc finds the
 * window's StaticState for each message and uses it for the font, the image and painting. The
 * image can come from a resource named at creation or from STM_SETIMAGE, and both ways pass
 * through FitToImage. The state records the shown bitmap apart from the one the control loaded and
 * owns, and it is erased at WM_NCDESTROY.
 */
#include "platform/controls/static_control.h"

#include "platform/controls/controls_state.h"
#include "platform/controls/internal/control_colors.h"
#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/static_state.h"
#include "platform/gdi/gdi.h"
#include "platform/user/dialog.h"
#include "platform/user/paint.h"
#include "platform/user/resources.h"
#include "platform/user/window.h"

namespace plat {

namespace {

ControlStates<StaticState>& States() { return Controls().statics; }

// The type is a number in the low style bits and not a flag, so the masked value has to be
// compared as a whole.
bool IsBitmapStatic(HWND hwnd) { return (GetWindowLong(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP; }

// Without SS_CENTERIMAGE a bitmap static takes the picture's size.
void FitToImage(HWND hwnd, HBITMAP image)
{
    BITMAP info{};
    if (!image || (GetWindowLong(hwnd, GWL_STYLE) & SS_CENTERIMAGE) || !GetObject(image, sizeof info, &info))
        return;
    // Starts from the picture as the client area and lets AdjustWindowRectEx add the borders. The
    // left and top may become negative, so the size is taken as a difference: -2 to 102 is 104
    // wide for a picture of 100.
    RECT frame{0, 0, info.bmWidth, info.bmHeight};
    AdjustWindowRectEx(&frame, DWORD(GetWindowLong(hwnd, GWL_STYLE)), FALSE, DWORD(GetWindowLong(hwnd, GWL_EXSTYLE)));
    SetWindowPos(hwnd, nullptr, 0, 0, frame.right - frame.left, frame.bottom - frame.top,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

HBITMAP SetImage(HWND hwnd, StaticState& state, HBITMAP image)
{
    // Read before the new image replaces it, as the return value hands it to the caller.
    const HBITMAP previous = state.image;
    // A bitmap handed out is the caller's to delete.
    if (state.loaded.get() == previous)
        static_cast<void>(state.loaded.release());
    // The new bitmap does not enter loaded, so the control shows it without owning it.
    state.image = image;
    FitToImage(hwnd, image);
    InvalidateRect(hwnd, nullptr, TRUE);
    return previous;
}

void LoadOwnImage(HWND hwnd, StaticState& state, const CREATESTRUCT& create)
{
    if (!create.lpszName || !*create.lpszName)
        return;
    // The loaded member owns the bitmap, while image merely refers to it. If loading fails both
    // are null, and FitToImage leaves the size alone.
    state.loaded.reset(LoadBitmap(create.hInstance, create.lpszName));
    state.image = state.loaded.get();
    FitToImage(hwnd, state.image);
}

LRESULT StaticProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    StaticState* state = StateFor(States(), hwnd, message);
    // Without state there is nothing to draw or store, so the message gets default handling.
    if (!state)
        return DefWindowProc(hwnd, message, wParam, lParam);
    switch (message) {
    case WM_CREATE:
        if (IsBitmapStatic(hwnd))
            LoadOwnImage(hwnd, *state, *reinterpret_cast<const CREATESTRUCT*>(lParam));
        return 0;
    case WM_NCDESTROY:
        // The state pointer must not be used after this; the default procedure gets just the raw
        // arguments.
        States().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_NCHITTEST:
        // Without SS_NOTIFY a static lets the mouse through to what lies below.
        if (!(GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY))
            return HTTRANSPARENT;
        return DefWindowProc(hwnd, message, wParam, lParam);
    // Needs its own style test, since a message sent straight to the window does not pass through
    // the hit test.
    case WM_LBUTTONDOWN:
        if (GetWindowLong(hwnd, GWL_STYLE) & SS_NOTIFY)
            NotifyParent(hwnd, STN_CLICKED);
        return 0;
    case WM_GETDLGCODE:
        return DLGC_STATIC;
    case WM_ERASEBKGND:
        return TRUE;  // the paint fills the whole control
    case WM_PAINT:
        PaintControl(hwnd, [&](HDC hdc) { PaintStatic(hwnd, hdc, *state); });
        return 0;
    case WM_SETTEXT: {
        // The default procedure stores the new text first, so that the repaint shows it.
        const LRESULT result = DefWindowProc(hwnd, message, wParam, lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return result;
    }
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_SETFONT:
        // The handle is kept as given, and the low word of lParam says whether to redraw at once.
        state->font = reinterpret_cast<HFONT>(wParam);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, TRUE);
        return 0;
    case WM_GETFONT:
        return LRESULT(reinterpret_cast<UINT_PTR>(state->font));
    // Other image types are refused with 0 and change nothing. For a bitmap the answer is the
    // previous one, which is then the caller's to delete.
    case STM_SETIMAGE:
        if (wParam != IMAGE_BITMAP)
            return 0;
        return LRESULT(reinterpret_cast<UINT_PTR>(SetImage(hwnd, *state, reinterpret_cast<HBITMAP>(lParam))));
    case STM_GETIMAGE:
        return wParam == IMAGE_BITMAP ? LRESULT(reinterpret_cast<UINT_PTR>(state->image)) : 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

// Has to run before the first "Static" window is created, because creation looks the class up by
// name.
void RegisterStaticClass()
{
    plat::RegisterControlClass("Static", &plat::StaticProc, CS_DBLCLKS);
}
