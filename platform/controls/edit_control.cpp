/*
 * Implements the "Edit" window class, a one-line text field whose text and selection live in the
 * EditBuffer of its EditState. EditProc finds the state by window, handles the general messages
 * and leaves the rest to OnEditMessage; keys go through EditKeys and characters through OnChar.
 * Edits that change the text end in Changed, which redraws and sends EN_CHANGE, while caret moves
 * end in Refresh. A notification runs the parent's code, which may destroy the control and with it
 * the state, so nothing may touch the state afterwards without checking.
 */
#include "platform/controls/edit_control.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <string_view>

#include "platform/controls/controls_state.h"
#include "platform/controls/internal/control_colors.h"
#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/edit_view.h"
#include "platform/controls/internal/text_keys.h"
#include "platform/user/clipboard.h"
#include "platform/user/dialog.h"
#include "platform/user/input.h"
#include "platform/user/paint.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace plat {

namespace {

// The limit that EM_LIMITTEXT 0 sets: as much as anyone may type.
constexpr std::size_t kLargestLimit = 0x7FFFFFFE;

ControlStates<EditState>& States() { return Controls().edits; }

DWORD StyleOf(HWND hwnd) { return DWORD(GetWindowLong(hwnd, GWL_STYLE)); }

void Beep() { MessageBeep(0xFFFFFFFF); }

// After the caret or the text moved: the caret shows at once and blinks anew,
// scrolled into view.
void Refresh(HWND hwnd, EditState& state)
{
    // Measuring comes before scrolling, painting and turning a mouse position into a text
    // position, here and in the handlers below.
    MeasureEditFont(hwnd, state);
    ScrollEditToCaret(hwnd, state);
    state.caret.Restart(hwnd);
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
    // A copy of the whole buffer, so that typing that does not fit can be undone together with the
    // loss of the selection.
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
        // EN_MAXTEXT may have led the parent to destroy the window; the state would then be gone.
        // Otherwise the part that did fit is still reported below.
        if (!IsWindow(hwnd))
            return;
    }
    if (change.changed)
        Changed(hwnd, state);
    else
        Refresh(hwnd, state);
}

bool Editable(HWND hwnd) { return !(StyleOf(hwnd) & ES_READONLY); }

// The edit's side of the keys it shares with the rich edit.
class EditKeys final : public TextKeyTarget {
public:
    EditKeys(HWND hwnd, EditState& state) : m_hwnd(hwnd), m_state(state) {}

    EditBuffer& Text() override { return m_state.buffer; }
    void MoveCaret(std::size_t position, bool extend) override
    {
        m_state.buffer.MoveTo(position, extend);
        Refresh(m_hwnd, m_state);
    }
    // One line: its edges are the text's.
    std::size_t LineEdge(bool end) override { return end ? m_state.buffer.Size() : 0; }
    void Copy() override
    {
        if (m_state.buffer.HasSelection())
            SetClipboardText(m_state.buffer.SelectedText());
    }
    void Cut() override
    {
        // The selection test matters: without a selection, DeleteBack would erase the character
        // before the caret.
        if (!Editable(m_hwnd) || !m_state.buffer.HasSelection())
            return;
        Copy();
        m_state.buffer.DeleteBack();
        Changed(m_hwnd, m_state);
    }
    void Paste() override
    {
        // Pasting counts as typing, so it is also held to the width of an edit that does not
        // scroll.
        if (Editable(m_hwnd))
            Insert(m_hwnd, m_state, GetClipboardText(), true);
    }
    void Erase(bool forward) override
    {
        if (!Editable(m_hwnd))
            return;
        if (forward ? m_state.buffer.DeleteForward() : m_state.buffer.DeleteBack())
            Changed(m_hwnd, m_state);
    }

private:
    HWND m_hwnd;
    EditState& m_state;
};

void OnChar(HWND hwnd, EditState& state, unsigned char c)
{
    // Backspace is taken first because the test for control characters below would drop it.
    if (c == '\b') {
        EditKeys(hwnd, state).Erase(false);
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
    Refresh(hwnd, state);
}

void OnButtonDown(HWND hwnd, WPARAM keys, POINT point)
{
    // The state used from here on is the one FocusForPress returns; null ends the press.
    EditState* state = FocusForPress(States(), hwnd);
    if (!state)
        return;
    MeasureEditFont(hwnd, *state);
    if (state->clicks.Press(point, GetMessageTime())) {
        SelectRun(hwnd, *state, point.x);
        return;
    }
    // With Shift held the anchor stays, so the press extends the selection. Later moves always
    // extend from that anchor.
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
    state.caret.Focus(hwnd, gained);
    // The notification comes last, since the parent may destroy the control in it.
    NotifyParent(hwnd, gained ? EN_SETFOCUS : EN_KILLFOCUS);
}

// The size includes the terminating zero: for "hello" and a size of 4 it writes "hel" and returns
// 3. A size of 0 must leave early, or size - 1 would wrap around.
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
    // SetText has put the caret at the start, so the view goes back there too.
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
    // The return value has 16 bits for each end, so larger positions are capped: a selection from
    // 10 to 70000 returns 10 and 65535, while the pointers receive the full values.
    return LRESULT(MAKELONG(WORD(std::min<DWORD>(start, 0xFFFF)), WORD(std::min<DWORD>(end, 0xFFFF))));
}

LRESULT OnEditMessage(HWND hwnd, EditState& state, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_GETSEL:
        return OnGetSel(state, wParam, lParam);
    case EM_SETSEL:
        // The cast through int turns a 32-bit -1 that was widened without its sign back into -1,
        // which SetSel treats specially.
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
        // Editable reads the style at each use, so the change holds from the next key on.
        SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        InvalidateRect(hwnd, nullptr, FALSE);
        return TRUE;
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// The coordinates are signed: during a drag the mouse can be left of or above the control.
POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT EditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    EditState* state = StateFor(States(), hwnd, message);
    if (!state)
        return DefWindowProc(hwnd, message, wParam, lParam);
    // The initial text goes straight into the buffer, without EN_CHANGE. The message then runs on
    // to DefWindowProc, whose answer decides whether creation continues.
    if (message == WM_NCCREATE) {
        const auto* create = reinterpret_cast<const CREATESTRUCT*>(lParam);
        state->buffer.SetText(create->lpszName ? create->lpszName : "");
    }
    switch (message) {
    case WM_NCDESTROY:
        // The state pointer is invalid after this, so the case returns at once.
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
        // Clearing the flag makes the measurements of the old font stale before anything scrolls
        // by them. The font handle is only stored, and WM_GETFONT returns it as it was given.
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
        if (wParam != TextCaret::kTimer)
            return DefWindowProc(hwnd, message, wParam, lParam);
        state->caret.Blink(hwnd, [&] { return EditCaretRect(hwnd, *state); });
        return 0;
    case WM_KEYDOWN: {
        EditKeys keys(hwnd, *state);
        // The key may end in a notification to the parent, so the state is not used after this
        // call.
        OnTextKey(keys, UINT(wParam), HeldNow());
        return 0;
    }
    case WM_CHAR:
        OnChar(hwnd, *state, static_cast<unsigned char>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        OnButtonDown(hwnd, wParam, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnMouseMove(hwnd, *state, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        if (state->dragging) {
            // Cleared before the release, which itself brings WM_CAPTURECHANGED. That message also
            // ends a drag when another window takes the capture.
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
    plat::RegisterControlClass("Edit", &plat::EditProc, CS_DBLCLKS, IDC_IBEAM);
}
