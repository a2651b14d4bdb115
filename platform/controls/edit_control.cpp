#include "platform/controls/edit_control.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/controls/control_window.h"
#include "platform/controls/control_colors.h"
#include "platform/controls/controls_state.h"
#include "platform/controls/edit_shortcuts.h"
#include "platform/controls/edit_view.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/timers.h"
#include "platform/user/window.h"

namespace plat {

namespace {

// An id of the control's own, out of the way of ids a program gives its timers.
constexpr UINT_PTR kCaretTimer = 0xCA7E;
constexpr UINT kBlinkPeriod = 500;
// The limit that EM_LIMITTEXT 0 sets: as much as anyone may type.
constexpr std::size_t kLargestLimit = 0x7FFFFFFE;

ControlStates<EditState>& States() { return Controls().edits; }

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

bool Held(int virtualKey) { return GetKeyState(virtualKey) < 0; }

void Beep() { MessageBeep(0xFFFFFFFF); }

// After the caret or the text moved: the caret shows at once and blinks anew,
// scrolled into view.
void Refresh(HWND hwnd, EditState& state)
{
    MeasureEditFont(hwnd, state);
    ScrollEditToCaret(hwnd, state);
    if (state.focused) {
        state.caretOn = true;
        SetTimer(hwnd, kCaretTimer, kBlinkPeriod, nullptr);
    }
    InvalidateRect(hwnd, nullptr, FALSE);
}

// The parent's handler may do anything to the control, so this comes last.
void Changed(HWND hwnd, EditState& state)
{
    Refresh(hwnd, state);
    NotifyParent(hwnd, EN_CHANGE);
}

// Text in place of the selection, within the limit and, for typing into an
// edit that does not scroll, the width.
void Insert(HWND hwnd, EditState& state, std::string_view text, bool typed)
{
    MeasureEditFont(hwnd, state);
    const EditBuffer before = state.buffer;
    const EditBuffer::Change change = state.buffer.ReplaceSelection(text);
    if (typed && !(StyleOf(hwnd) & ES_AUTOHSCROLL) && !EditTextFits(hwnd, state)) {
        state.buffer = before;
        Beep();
        return;
    }
    if (change.truncated) {
        Beep();
        NotifyParent(hwnd, EN_MAXTEXT);
        if (!IsWindow(hwnd))
            return;
    }
    if (change.changed)
        Changed(hwnd, state);
    else
        Refresh(hwnd, state);
}

bool Editable(HWND hwnd) { return !(StyleOf(hwnd) & ES_READONLY); }

void Copy(const EditState& state)
{
    if (state.buffer.HasSelection())
        SetClipboardText(state.buffer.SelectedText());
}

void Cut(HWND hwnd, EditState& state)
{
    if (!Editable(hwnd) || !state.buffer.HasSelection())
        return;
    Copy(state);
    state.buffer.DeleteBack();
    Changed(hwnd, state);
}

void Paste(HWND hwnd, EditState& state)
{
    if (Editable(hwnd))
        Insert(hwnd, state, GetClipboardText(), true);
}

void Delete(HWND hwnd, EditState& state, bool forward)
{
    if (!Editable(hwnd))
        return;
    if (forward ? state.buffer.DeleteForward() : state.buffer.DeleteBack())
        Changed(hwnd, state);
}

// The caret one step left or right; without Shift a selection collapses to its side.
void Step(HWND hwnd, EditState& state, bool right)
{
    EditBuffer& buffer = state.buffer;
    const bool extend = Held(VK_SHIFT);
    buffer.MoveTo(buffer.StepTarget(right, extend, Held(VK_CONTROL)), extend);
    Refresh(hwnd, state);
}

void OnKeyDown(HWND hwnd, EditState& state, UINT key)
{
    // AltGr comes as Ctrl+Alt and types characters; it is no shortcut.
    const bool control = Held(VK_CONTROL) && !Held(VK_MENU);
    const bool shift = Held(VK_SHIFT);
    switch (ShortcutOf(key, control, shift)) {
    case EditShortcut::SelectAll:
        state.buffer.SelectAll();
        Refresh(hwnd, state);
        return;
    case EditShortcut::Copy:
        Copy(state);
        return;
    case EditShortcut::Cut:
        Cut(hwnd, state);
        return;
    case EditShortcut::Paste:
        Paste(hwnd, state);
        return;
    case EditShortcut::None:
        break;
    }
    switch (key) {
    case VK_LEFT:
    case VK_RIGHT:
        Step(hwnd, state, key == VK_RIGHT);
        break;
    case VK_HOME:
    case VK_END:
        state.buffer.MoveTo(key == VK_HOME ? 0 : state.buffer.Size(), shift);
        Refresh(hwnd, state);
        break;
    case VK_DELETE:
        Delete(hwnd, state, true);
        break;
    default:
        break;
    }
}

void OnChar(HWND hwnd, EditState& state, unsigned char c)
{
    if (c == '\b') {
        Delete(hwnd, state, false);
        return;
    }
    // Other control characters (Tab, Enter, Escape) belong to the dialog.
    if (c < 0x20 || c == 0x7F || !Editable(hwnd))
        return;
    if ((StyleOf(hwnd) & ES_NUMBER) && (c < '0' || c > '9')) {
        Beep();
        return;
    }
    const char text = char(c);
    Insert(hwnd, state, std::string_view(&text, 1), true);
}

void SelectRun(HWND hwnd, EditState& state, int x)
{
    const auto [start, end] = state.buffer.RunAt(EditPositionAt(hwnd, state, x));
    state.buffer.SetSel(long(start), long(end));
    state.clicks.Forget();
    Refresh(hwnd, state);
}

void OnButtonDown(HWND hwnd, WPARAM keys, POINT point)
{
    if (GetFocus() != hwnd)
        SetFocus(hwnd);
    // Taking the focus may have run the parent's code.
    EditState* state = IsWindow(hwnd) ? States().Find(hwnd) : nullptr;
    if (!state)
        return;
    MeasureEditFont(hwnd, *state);
    const LONG time = GetMessageTime();
    if (state->clicks.IsSecond(point, time)) {
        SelectRun(hwnd, *state, point.x);
        return;
    }
    state->clicks.Remember(point, time);
    state->buffer.MoveTo(EditPositionAt(hwnd, *state, point.x), (keys & MK_SHIFT) != 0);
    state->dragging = true;
    SetCapture(hwnd);
    Refresh(hwnd, *state);
}

void OnMouseMove(HWND hwnd, EditState& state, POINT point)
{
    if (!state.dragging || GetCapture() != hwnd)
        return;
    MeasureEditFont(hwnd, state);
    state.buffer.MoveTo(EditPositionAt(hwnd, state, point.x), true);
    Refresh(hwnd, state);
}

void OnFocus(HWND hwnd, EditState& state, bool gained)
{
    state.focused = gained;
    state.caretOn = gained;
    if (gained)
        SetTimer(hwnd, kCaretTimer, kBlinkPeriod, nullptr);
    else
        KillTimer(hwnd, kCaretTimer);
    InvalidateRect(hwnd, nullptr, FALSE);
    NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

void OnBlink(HWND hwnd, EditState& state)
{
    if (!state.focused) {
        KillTimer(hwnd, kCaretTimer);
        return;
    }
    state.caretOn = !state.caretOn;
    const RECT caret = EditCaretRect(hwnd, state);
    InvalidateRect(hwnd, &caret, FALSE);
}

LRESULT CopyText(const EditState& state, WPARAM size, LPARAM buffer)
{
    auto* out = reinterpret_cast<LPSTR>(buffer);
    if (!out || size == 0)
        return 0;
    const std::string& text = state.buffer.Text();
    const std::size_t length = std::min(text.size(), std::size_t(size) - 1);
    std::memcpy(out, text.data(), length);
    out[length] = '\0';
    return LRESULT(length);
}

LRESULT OnSetText(HWND hwnd, EditState& state, LPARAM lParam)
{
    const auto* text = reinterpret_cast<LPCSTR>(lParam);
    const bool changed = state.buffer.SetText(text ? text : "");
    state.scroll = 0;
    DefWindowProc(hwnd, WM_SETTEXT, 0, lParam);
    if (changed)
        Changed(hwnd, state);
    else
        Refresh(hwnd, state);
    return TRUE;
}

LRESULT OnGetSel(const EditState& state, WPARAM wParam, LPARAM lParam)
{
    const auto start = DWORD(state.buffer.SelStart());
    const auto end = DWORD(state.buffer.SelEnd());
    if (auto* out = reinterpret_cast<DWORD*>(wParam))
        *out = start;
    if (auto* out = reinterpret_cast<DWORD*>(lParam))
        *out = end;
    return LRESULT(MAKELONG(WORD(std::min<DWORD>(start, 0xFFFF)), WORD(std::min<DWORD>(end, 0xFFFF))));
}

LRESULT OnEditMessage(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_GETSEL:
        return OnGetSel(state, wParam, lParam);
    case EM_SETSEL:
        state.buffer.SetSel(long(int(wParam)), long(int(lParam)));
        Refresh(hwnd, state);
        return 0;
    case EM_SCROLLCARET:
        Refresh(hwnd, state);
        return TRUE;
    case EM_REPLACESEL: {
        const auto* text = reinterpret_cast<LPCSTR>(lParam);
        Insert(hwnd, state, text ? text : "", false);
        return 0;
    }
    case EM_LIMITTEXT:
        state.buffer.SetLimit(wParam == 0 ? kLargestLimit : std::size_t(wParam));
        return 0;
    case EM_GETLIMITTEXT:
        return LRESULT(state.buffer.Limit());
    case EM_SETREADONLY: {
        const DWORD style = StyleOf(hwnd);
        SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState* state = StateFor(States(), hwnd, message);
    if (!state)
        return DefWindowProc(hwnd, message, wParam, lParam);
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        state->buffer.SetText(create->lpszName ? create->lpszName : "");
    }
    switch (message) {
    case WM_NCDESTROY:
        States().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        return DLGC_WANTCHARS | DLGC_HASSETSEL | DLGC_WANTARROWS;
    case WM_SETTEXT:
        return OnSetText(hwnd, *state, lParam);
    case WM_GETTEXT:
        return CopyText(*state, wParam, lParam);
    case WM_GETTEXTLENGTH:
        return LRESULT(state->buffer.Size());
    case WM_SETFONT:
        state->font = reinterpret_cast<HFONT>(wParam);
        state->measured = false;
        MeasureEditFont(hwnd, *state);
        ScrollEditToCaret(hwnd, *state);
        if (LOWORD(lParam))
            InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_GETFONT:
        return LRESULT(reinterpret_cast<UINT_PTR>(state->font));
    case WM_SIZE:
        Refresh(hwnd, *state);
        return 0;
    case WM_ENABLE:
        InvalidateRect(hwnd, nullptr, FALSE);
        return 0;
    case WM_ERASEBKGND:
        return TRUE;  // the paint fills the whole control
    case WM_PAINT:
        MeasureEditFont(hwnd, *state);
        PaintControl(hwnd, [&](HDC hdc) { PaintEdit(hwnd, hdc, *state); });
        return 0;
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        OnFocus(hwnd, *state, message == WM_SETFOCUS);
        return 0;
    case WM_TIMER:
        if (wParam != kCaretTimer)
            return DefWindowProc(hwnd, message, wParam, lParam);
        OnBlink(hwnd, *state);
        return 0;
    case WM_KEYDOWN:
        OnKeyDown(hwnd, *state, UINT(wParam));
        return 0;
    case WM_CHAR:
        OnChar(hwnd, *state, static_cast<unsigned char>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(hwnd, wParam, PointOf(lParam));
        return 0;
    case WM_LBUTTONDBLCLK:
        MeasureEditFont(hwnd, *state);
        SelectRun(hwnd, *state, GET_X_LPARAM(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, *state, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (state->dragging) {
            state->dragging = false;
            ReleaseCapture();
        }
        return 0;
    case WM_CAPTURECHANGED:
        state->dragging = false;
        return 0;
    default:
        return OnEditMessage(hwnd, *state, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

void RegisterEditClass()
{
    plat::RegisterControlClass("Edit", &plat::EditProc, CS_DBLCLKS);
}
