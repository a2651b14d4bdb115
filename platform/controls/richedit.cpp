// The rich edit control's window procedure: streaming in, its messages,
// painting; the keyboard and the mouse are richedit_input's.
#include "platform/controls/richedit.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/controls/edit_control.h"
#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/rich_text.h"
#include "platform/controls/internal/rich_view.h"
#include "platform/controls/internal/richedit_input.h"
#include "platform/controls/internal/richedit_state.h"
#include "platform/user/dialog.h"
#include "platform/user/user.h"

namespace plat {

namespace {

// The format of plain text streamed or set in place of everything.
const rtf::CharFormat kPlainFormat{rich::kDefaultFace, 20, false, false, false, RGB(0, 0, 0)};

// Reads the whole stream; stops early when the callback reports an error
// or claims more bytes than it was offered.
std::string ReadStream(EDITSTREAM& stream)
{
    std::string bytes;
    std::array<BYTE, kRichEditStreamCapacity> buffer{};
    stream.dwError = 0;
    for (;;) {
        LONG delivered = 0;
        stream.dwError = stream.pfnCallback(stream.dwCookie, buffer.data(), kRichEditStreamCapacity, &delivered);
        // Bytes that come together with an error are dropped; those of earlier calls stay.
        if (stream.dwError != 0 || delivered <= 0)
            break;
        // Checked before the append, which would read past the buffer's end with a larger count.
        if (delivered > kRichEditStreamCapacity) {
            stream.dwError = kStreamCountTooLarge;
            break;
        }
        bytes.append(reinterpret_cast<const char*>(buffer.data()), std::size_t(delivered));
    }
    return bytes;
}

// Streams in RTF or plain text and returns the number of bytes read, which for RTF includes the
// markup and so may differ from the length of the text.
LRESULT StreamIn(HWND hwnd, UINT format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback)
        return 0;
    const std::string bytes = ReadStream(*stream);
    // The callback may have done anything, the control's end included.
    RichEdit* edit = RichEdits().Find(hwnd);
    if (!edit)
        return 0;
    // Whatever lacks SF_RTF is read as plain text, with SF_TEXT or without.
    const bool rtf = (format & SF_RTF) != 0;
    // Plain text put in place of the selection takes the format found there; in place of
    // everything it takes kPlainFormat.
    if (format & SFF_SELECTION)
        ReplaceSelection(hwnd, *edit, rtf ? rtf::ReadRtf(bytes) : PlainAtSelection(*edit, bytes));
    else
        SetContents(hwnd, *edit, rtf ? rtf::ReadRtf(bytes) : rich::PlainDocument(bytes, kPlainFormat, {}));
    return LRESULT(bytes.size());
}

// capacity counts the closing NUL: with 5 and the text "abcdefg", 4 characters and the NUL are
// written and 4 is returned.
LRESULT CopyText(const RichEdit& edit, std::size_t capacity, LPSTR buffer)
{
    if (!buffer || capacity == 0)
        return 0;
    const std::string& text = edit.text.Text();
    const std::size_t n = std::min(text.size(), capacity - 1);
    text.copy(buffer, n);
    buffer[n] = '\0';
    return LRESULT(n);
}

void SetPlainText(HWND hwnd, RichEdit& edit, LPCSTR text)
{
    SetContents(hwnd, edit, rich::PlainDocument(text ? text : "", kPlainFormat, {}));
}

// Asks for the system colour at each call, so a changed one shows at the next paint.
COLORREF Background(const RichEdit& edit)
{
    return edit.systemBackground ? GetSysColor(COLOR_WINDOW) : edit.background;
}

void Paint(HWND hwnd, RichEdit& edit)
{
    const rich::RichLayout& layout = Laid(hwnd, edit);
    RECT client;
    GetClientRect(hwnd, &client);
    const bool showSelection = edit.caret.Focused() || (GetWindowLong(hwnd, GWL_STYLE) & ES_NOHIDESEL);
    // A selection of 0 to 0 counts as none in PaintView, which is how a hidden one is passed on.
    rich::View view{layout, edit.fonts, ScrollOffset(hwnd, edit), 0, 0, std::nullopt, Background(edit)};
    if (showSelection) {
        view.selStart = edit.text.SelStart();
        view.selEnd = edit.text.SelEnd();
    }
    if (edit.caret.Drawn() && !edit.text.HasSelection())
        view.caret = CaretRect(hwnd, edit);
    PAINTSTRUCT ps;
    // BeginPaint and EndPaint run even for an empty client area, because they validate the window;
    // without them WM_PAINT would keep coming.
    const HDC hdc = BeginPaint(hwnd, &ps);
    if (client.right > 0 && client.bottom > 0)
        rich::PaintView(hdc, client, ps.rcPaint, view);
    EndPaint(hwnd, &ps);
}

// The selection from start to end, the caret at end; a start of -1 drops the selection.
void Select(HWND hwnd, RichEdit& edit, LONG start, LONG end)
{
    edit.text.SetSel(long(start), long(end));
    // Two moves build the selection again, as MoveCaret steps out from between CR and LF and
    // scrolls: with a paragraph end at 5 and 6, an end of 6 becomes 5. The caret is read
    // beforehand because the first move drops the selection.
    const std::size_t caret = edit.text.Caret();
    MoveCaret(hwnd, edit, edit.text.Anchor(), false);
    MoveCaret(hwnd, edit, caret, true);
}

LRESULT OnSelectionMessage(HWND hwnd, RichEdit& edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_EXGETSEL:
        if (auto* range = reinterpret_cast<CHARRANGE*>(lParam))
            *range = {LONG(edit.text.SelStart()), LONG(edit.text.SelEnd())};
        return 0;
    case EM_EXSETSEL:
        if (const auto* range = reinterpret_cast<const CHARRANGE*>(lParam))
            Select(hwnd, edit, range->cpMin, range->cpMax);
        // Read after Select, so this is the end actually set, which can differ from cpMax.
        return LRESULT(edit.text.SelEnd());
    case EM_SETSEL:
        // The cast through int lets 0xFFFFFFFF in a 64-bit parameter still arrive as -1.
        Select(hwnd, edit, LONG(int(wParam)), LONG(int(lParam)));
        return 0;
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

// Takes what RichEditProc leaves over and passes the rest to OnSelectionMessage, which ends in
// DefWindowProc.
LRESULT OnRichMessage(HWND hwnd, RichEdit& edit, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case EM_STREAMIN:
        return StreamIn(hwnd, UINT(wParam), reinterpret_cast<EDITSTREAM*>(lParam));
    case EM_SETBKGNDCOLOR: {
        // Worked out before the fields change, as the answer is the old colour.
        const COLORREF old = Background(edit);
        edit.systemBackground = wParam != 0;
        edit.background = COLORREF(lParam);
        InvalidateRect(hwnd, nullptr, FALSE);
        return LRESULT(old);
    }
    case EM_SETREADONLY: {
        // The read-only state lives in the window style, where MayEdit looks it up at each edit.
        const auto style = DWORD(GetWindowLong(hwnd, GWL_STYLE));
        SetWindowLong(hwnd, GWL_STYLE, LONG(wParam ? style | ES_READONLY : style & ~ES_READONLY));
        return TRUE;
    }
    case EM_GETLINECOUNT:
        return LRESULT(Laid(hwnd, edit).lines.size());
    case EM_GETFIRSTVISIBLELINE:
        // A new layout can have fewer lines, and Laid then lowers firstLine to the last line
        // allowed at the top.
        Laid(hwnd, edit);
        return LRESULT(edit.firstLine);
    case EM_LINESCROLL:
        Laid(hwnd, edit);
        ScrollToLine(hwnd, edit, static_cast<long long>(edit.firstLine) + long(lParam));
        return TRUE;
    case EM_POSFROMCHAR:
        if (auto* point = reinterpret_cast<POINTL*>(wParam))
            *point = PointOfPosition(hwnd, edit, std::size_t(lParam));
        return 0;
    case EM_CHARFROMPOS: {
        const auto* point = reinterpret_cast<const POINTL*>(lParam);
        return point ? LRESULT(PositionAtPoint(hwnd, edit, *point)) : 0;
    }
    case WM_GETTEXTLENGTH:
        return LRESULT(edit.text.Size());
    case WM_GETTEXT:
        return CopyText(edit, std::size_t(wParam), reinterpret_cast<LPSTR>(lParam));
    case WM_SETTEXT:
        SetPlainText(hwnd, edit, reinterpret_cast<LPCSTR>(lParam));
        return TRUE;
    case WM_COPY:
        CopyRichSelection(edit);
        return 0;
    case WM_CUT:
        CutRichSelection(hwnd, edit);
        return 0;
    case WM_PASTE:
        PasteIntoRich(hwnd, edit);
        return 0;
    case WM_CLEAR:
        ClearRichSelection(hwnd, edit);
        return 0;
    default:
        return OnSelectionMessage(hwnd, edit, message, wParam, lParam);
    }
}

// The macros keep the sign, which matters while the mouse is captured: left of or above the client
// area the coordinates are negative.
POINT PointOf(LPARAM lParam) { return {GET_X_LPARAM(lParam), GET_Y_LPARAM(lParam)}; }

LRESULT RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RichEdit* const found = StateFor(RichEdits(), hwnd, message);
    if (!found)
        return DefWindowProc(hwnd, message, wParam, lParam);
    RichEdit& edit = *found;
    switch (message) {
    case WM_NCCREATE:
        // The window's name becomes its first contents; TRUE lets the creation go on.
        SetPlainText(hwnd, edit, reinterpret_cast<const CREATESTRUCT*>(lParam)->lpszName);
        return TRUE;
    case WM_NCDESTROY:
        // edit must not be touched after this, since its state is gone; the default handling needs
        // the handle alone.
        RichEdits().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_GETDLGCODE:
        // Tab, Enter and Escape stay the dialog's.
        return DLGC_WANTARROWS | DLGC_WANTCHARS | DLGC_HASSETSEL;
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        Paint(hwnd, edit);
        return 0;
    case WM_NCPAINT:
        // The default draws the frame first; the bar lies inside it and could be painted over in
        // the other order.
        DefWindowProc(hwnd, message, wParam, lParam);
        DrawScrollBarNow(hwnd, edit);
        return 0;
    case WM_SIZE:
        // Nothing is laid out here: Laid notices a changed width at its next call. The redraw
        // includes the frame, where the scroll bar is.
        Redraw(hwnd);
        return 0;
    case WM_SETFONT:
    case WM_GETFONT:
        return 0;  // the documents name their own fonts
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        edit.caret.Focus(hwnd, message == WM_SETFOCUS);
        return 0;
    case WM_TIMER:
        return OnRichTimer(hwnd, edit, UINT_PTR(wParam)) ? 0 : DefWindowProc(hwnd, message, wParam, lParam);
    case WM_KEYDOWN:
        OnRichKeyDown(hwnd, edit, UINT(wParam));
        return 0;
    case WM_CHAR:
        OnRichChar(hwnd, edit, static_cast<unsigned char>(wParam));
        return 0;
    case WM_LBUTTONDOWN:
        // edit is not passed on, as OnRichButtonDown takes the state from FocusForPress.
        OnRichButtonDown(hwnd, wParam, PointOf(lParam));
        return 0;
    case WM_MOUSEMOVE:
        OnRichMouseMove(hwnd, edit, PointOf(lParam));
        return 0;
    case WM_LBUTTONUP:
        OnRichButtonUp(hwnd, edit);
        return 0;
    case WM_CAPTURECHANGED:
        if (reinterpret_cast<HWND>(lParam) != hwnd)
            OnRichCaptureLost(hwnd, edit);
        return 0;
    case WM_NCLBUTTONDOWN:
        if (wParam != WPARAM(HTVSCROLL))
            return DefWindowProc(hwnd, message, wParam, lParam);
        // Non-client messages carry screen coordinates, which OnRichBarPress converts.
        OnRichBarPress(hwnd, edit, PointOf(lParam));
        return 0;
    case WM_MOUSEWHEEL:
        OnRichWheel(hwnd, edit, GET_WHEEL_DELTA_WPARAM(wParam));
        return 0;
    case WM_VSCROLL:
        // The high word is the line to go to for the thumb codes, and so at most 65535.
        Scroll(hwnd, edit, LOWORD(wParam), HIWORD(wParam));
        return 0;
    default:
        return OnRichMessage(hwnd, edit, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

void RegisterRichEditClass() { plat::RegisterControlClass("RICHEDIT", &plat::RichEditProc, CS_DBLCLKS, IDC_IBEAM); }
