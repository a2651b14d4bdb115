/*
 * Turns keys, characters, mouse, wheel and timer messages into edits, caret moves and scrolling.
 * Typing, erasing, cutting and pasting pass MayEdit and then replace the selection with plain text
 * in the format found there. Two kinds of drag span several messages: edit.selecting marks one
 * over the text, edit.bar holds a press on the scroll bar. Both capture the mouse and can run a
 * timer, and both end in OnRichButtonUp or OnRichCaptureLost, which stop the timers.
 */
#include "platform/controls/internal/richedit_input.h"

#include <algorithm>
#include <string>
#include <string_view>

#include "platform/controls/internal/control_window.h"
#include "platform/controls/internal/rich_text.h"
#include "platform/controls/internal/text_keys.h"
#include "platform/user/clipboard.h"
#include "platform/user/user.h"

namespace plat {

namespace {

// Three lines a notch.
constexpr int kWheelPerLine = WHEEL_DELTA / 3;

bool Editable(HWND hwnd) { return !(GetWindowLong(hwnd, GWL_STYLE) & ES_READONLY); }

// Typing and erasing change a read-only control not at all: a beep says so.
bool MayEdit(HWND hwnd)
{
    if (Editable(hwnd))
        return true;
    MessageBeep(0xFFFFFFFF);
    return false;
}

void DeleteSelection(HWND hwnd, RichEdit& edit) { ReplaceSelection(hwnd, edit, PlainAtSelection(edit, "")); }

void Type(HWND hwnd, RichEdit& edit, std::string_view text)
{
    if (MayEdit(hwnd))
        ReplaceSelection(hwnd, edit, PlainAtSelection(edit, text));
}

// The selection, or else the character (or paragraph end) before or after the caret.
void Erase(HWND hwnd, RichEdit& edit, bool forward)
{
    if (!MayEdit(hwnd))
        return;
    EditBuffer& text = edit.text;
    // Without a selection, one step to the neighbouring position selects what is to go; if the
    // step selects nothing, nothing changes.
    if (!text.HasSelection())
        text.MoveTo(text.Next(text.Caret(), forward), true);
    if (text.HasSelection())
        DeleteSelection(hwnd, edit);
}

// Up or down a line, or a page with the view, aiming at the same x.
void Climb(HWND hwnd, RichEdit& edit, UINT key, bool extend)
{
    const rich::RichLayout& layout = Laid(hwnd, edit);
    const std::size_t line = layout.LineOf(edit.text.Caret());
    if (edit.goalX < 0)
        edit.goalX = layout.lines[line].X(edit.text.Caret());
    long long y = layout.lines[line].top;
    if (key == VK_UP || key == VK_DOWN) {
        if ((key == VK_UP && line == 0) || (key == VK_DOWN && line + 1 == layout.lines.size()))
            return;
        y = layout.lines[key == VK_UP ? line - 1 : line + 1].top;
    } else {
        // The caret moves as far as the view scrolls and so keeps its place in it: when the offset
        // goes from 300 to 480, a line top of 340 becomes 520. If the view cannot scroll, a full
        // page height is used, so the caret still moves on.
        const bool down = key == VK_NEXT;
        const long long before = ScrollOffset(hwnd, edit);
        Scroll(hwnd, edit, down ? SB_PAGEDOWN : SB_PAGEUP, 0);
        long long moved = ScrollOffset(hwnd, edit) - before;
        if (moved == 0) {
            const RECT area = TextArea(hwnd);
            moved = down ? area.bottom - area.top : area.top - area.bottom;
        }
        y += moved;
    }
    const int goal = edit.goalX;
    MoveCaret(hwnd, edit, edit.layout.PositionAt(goal, y), extend);
    edit.goalX = goal;
}

bool IsVertical(UINT key) { return key == VK_UP || key == VK_DOWN || key == VK_PRIOR || key == VK_NEXT; }

// The rich edit's side of the keys it shares with the edit.
class RichKeys final : public TextKeyTarget {
public:
    RichKeys(HWND hwnd, RichEdit& edit) : m_hwnd(hwnd), m_edit(edit) {}

    EditBuffer& Text() override { return m_edit.text; }
    void MoveCaret(std::size_t position, bool extend) override { plat::MoveCaret(m_hwnd, m_edit, position, extend); }
    std::size_t LineEdge(bool end) override
    {
        // These are the edges of the laid-out line, so each line of a wrapped paragraph has its
        // own.
        const rich::RichLayout& layout = Laid(m_hwnd, m_edit);
        const rich::Line& line = layout.lines[layout.LineOf(m_edit.text.Caret())];
        return end ? line.caretEnd : line.start;
    }
    void Copy() override { CopyRichSelection(m_edit); }
    void Cut() override { CutRichSelection(m_hwnd, m_edit); }
    void Paste() override { PasteIntoRich(m_hwnd, m_edit); }
    void Erase(bool forward) override { plat::Erase(m_hwnd, m_edit, forward); }

private:
    HWND m_hwnd;
    RichEdit& m_edit;
};

// The characters around the point that make a word, with the spaces after
// it; or the run of spaces or signs there.
void SelectWord(HWND hwnd, RichEdit& edit, POINT point)
{
    const std::string& text = edit.text.Text();
    std::size_t position = PositionAtPoint(hwnd, edit, point);
    // At the end of the text or on a line end, the word just before is meant: in "abc", position 3
    // becomes 2.
    if (position > 0 && (position == text.size() || text[position] == '\r' || text[position] == '\n'))
        --position;
    auto [start, end] = edit.text.RunAt(position);
    // In "one  two" the run from 0 to 3 grows to 5; a run that is itself spaces stays as it is.
    if (start < end && text[start] != ' ')
        while (end < text.size() && text[end] == ' ')
            ++end;
    edit.text.MoveTo(start, false);
    MoveCaret(hwnd, edit, end, true);
}

void ExtendTo(HWND hwnd, RichEdit& edit, POINT point)
{
    MoveCaret(hwnd, edit, PositionAtPoint(hwnd, edit, point), true);
}

bool AboveOrBelow(HWND hwnd, POINT point)
{
    const RECT area = TextArea(hwnd);
    return point.y < area.top || point.y >= area.bottom;
}

void ApplyBarStep(HWND hwnd, RichEdit& edit, std::optional<ScrollPress::Step> step)
{
    if (step)
        Scroll(hwnd, edit, step->code, step->pos);
}

ScrollLayout BarLayout(HWND hwnd, RichEdit& edit) { return LayOutScrollBar(ScrollBarRect(hwnd), RangeOf(hwnd, edit)); }

void MoveOnBar(HWND hwnd, RichEdit& edit, POINT point)
{
    // Read before Move can change it: the bar is redrawn for a step or a change of the pressed
    // part, not for each mouse move.
    const ScrollPart before = edit.bar.Pressed();
    const auto step = edit.bar.Move(BarLayout(hwnd, edit), RangeOf(hwnd, edit), point);
    ApplyBarStep(hwnd, edit, step);
    if (step || edit.bar.Pressed() != before)
        DrawScrollBarNow(hwnd, edit);
}

void RepeatOnBar(HWND hwnd, RichEdit& edit)
{
    if (!edit.bar.Repeats()) {
        KillTimer(hwnd, kRichBarTimer);
        return;
    }
    // Setting the same id again replaces the first delay from OnRichBarPress with kScrollRepeat.
    SetTimer(hwnd, kRichBarTimer, kScrollRepeat, nullptr);
    ApplyBarStep(hwnd, edit, edit.bar.Repeat(BarLayout(hwnd, edit)));
    DrawScrollBarNow(hwnd, edit);
}

// While a drag holds the mouse above or below the text, the text scrolls on.
void RepeatDrag(HWND hwnd, RichEdit& edit)
{
    POINT point;
    GetCursorPos(&point);
    ScreenToClient(hwnd, &point);
    if (!edit.selecting || !AboveOrBelow(hwnd, point)) {
        KillTimer(hwnd, kRichDragTimer);
        return;
    }
    // The point lies outside the page, so MoveCaret scrolls to reach it, and the next tick starts
    // from there.
    ExtendTo(hwnd, edit, point);
}

}  // namespace

void OnRichKeyDown(HWND hwnd, RichEdit& edit, UINT key)
{
    if (!IsVertical(key))
        edit.goalX = -1;
    const HeldModifiers held = HeldNow();
    RichKeys keys(hwnd, edit);
    if (!OnTextKey(keys, key, held) && IsVertical(key))
        Climb(hwnd, edit, key, held.shift);
}

// c is unsigned so that bytes from 0x80 up pass the control-character test: 0xE9 as a signed char
// would be -23, below 0x20.
void OnRichChar(HWND hwnd, RichEdit& edit, unsigned char c)
{
    if (c == '\b') {
        Erase(hwnd, edit, false);
        return;
    }
    if (c == '\r' || c == '\n') {
        Type(hwnd, edit, rich::kParagraphEnd);
        return;
    }
    // Other control characters carry nothing to type.
    if ((c < 0x20 && c != '\t') || c == 0x7F)
        return;
    const char typed = char(c);
    Type(hwnd, edit, std::string_view(&typed, 1));
}

void OnRichButtonDown(HWND hwnd, WPARAM keys, POINT point)
{
    RichEdit* edit = FocusForPress(RichEdits(), hwnd);
    if (!edit)
        return;
    edit->goalX = -1;
    // A double click selects the word and starts no drag, so moving on with the button held leaves
    // the word selected.
    if (edit->clicks.Press(point, GetMessageTime())) {
        SelectWord(hwnd, *edit, point);
        return;
    }
    MoveCaret(hwnd, *edit, PositionAtPoint(hwnd, *edit, point), (keys & MK_SHIFT) != 0);
    edit->selecting = true;
    SetCapture(hwnd);
}

void OnRichMouseMove(HWND hwnd, RichEdit& edit, POINT point)
{
    if (edit.bar.Active()) {
        MoveOnBar(hwnd, edit, point);
        return;
    }
    if (!edit.selecting || GetCapture() != hwnd)
        return;
    // Starts the timer that scrolls on while the mouse rests out there; RepeatDrag stops it once
    // the mouse is back.
    if (AboveOrBelow(hwnd, point))
        SetTimer(hwnd, kRichDragTimer, kScrollRepeat, nullptr);
    ExtendTo(hwnd, edit, point);
}

void OnRichButtonUp(HWND hwnd, RichEdit& edit)
{
    if (edit.bar.Active()) {
        KillTimer(hwnd, kRichBarTimer);
        ApplyBarStep(hwnd, edit, edit.bar.Release());
        DrawScrollBarNow(hwnd, edit);
    }
    // Cleared before ReleaseCapture, which sends WM_CAPTURECHANGED and so runs OnRichCaptureLost
    // on this same state.
    edit.selecting = false;
    KillTimer(hwnd, kRichDragTimer);
    if (GetCapture() == hwnd)
        ReleaseCapture();
}

void OnRichCaptureLost(HWND hwnd, RichEdit& edit)
{
    edit.selecting = false;
    KillTimer(hwnd, kRichDragTimer);
    if (edit.bar.Active()) {
        KillTimer(hwnd, kRichBarTimer);
        // A step that Release returns is dropped here, while OnRichButtonUp applies it.
        edit.bar.Release();
        DrawScrollBarNow(hwnd, edit);
    }
}

void OnRichBarPress(HWND hwnd, RichEdit& edit, POINT screen)
{
    // Double clicks are made of presses on the text only: this one ends any run of them.
    edit.clicks.Forget();
    // ScrollBarRect is in client coordinates, with the bar just right of the client area.
    POINT point = screen;
    ScreenToClient(hwnd, &point);
    const auto step = edit.bar.Press(BarLayout(hwnd, edit), RangeOf(hwnd, edit), point);
    if (!edit.bar.Active())
        return;
    SetCapture(hwnd);
    if (edit.bar.Repeats())
        SetTimer(hwnd, kRichBarTimer, kScrollFirstRepeat, nullptr);
    ApplyBarStep(hwnd, edit, step);
    DrawScrollBarNow(hwnd, edit);
}

void OnRichWheel(HWND hwnd, RichEdit& edit, int delta)
{
    // A turn the other way starts afresh.
    if ((delta > 0) != (edit.wheel > 0))
        edit.wheel = 0;
    edit.wheel += delta;
    // With 120 to a notch, a line takes 40: two turns of 30 make 60, which scrolls 1 line and
    // leaves 20. Division rounds toward zero, so the rest keeps its sign.
    const int lines = edit.wheel / kWheelPerLine;
    edit.wheel -= lines * kWheelPerLine;
    if (lines != 0)
        ScrollToLine(hwnd, edit, static_cast<long long>(edit.firstLine) - lines);
}

bool OnRichTimer(HWND hwnd, RichEdit& edit, UINT_PTR id)
{
    switch (id) {
    case TextCaret::kTimer:
        edit.caret.Blink(hwnd, [&] { return CaretRect(hwnd, edit); });
        return true;
    case kRichBarTimer:
        RepeatOnBar(hwnd, edit);
        return true;
    case kRichDragTimer:
        RepeatDrag(hwnd, edit);
        return true;
    default:
        return false;
    }
}

void CopyRichSelection(const RichEdit& edit)
{
    if (!edit.text.HasSelection())
        return;
    // A line break inside a paragraph is a line end too.
    std::string copied;
    for (const char c : edit.text.SelectedText()) {
        // A lone LF gets a CR before it, while an existing CR LF pair stays as it is.
        if (c == '\n' && (copied.empty() || copied.back() != '\r'))
            copied += '\r';
        copied += c;
    }
    SetClipboardText(copied);
}

void CutRichSelection(HWND hwnd, RichEdit& edit)
{
    // The selection is tested first, so a cut with nothing selected does not beep.
    if (!edit.text.HasSelection() || !MayEdit(hwnd))
        return;
    CopyRichSelection(edit);
    DeleteSelection(hwnd, edit);
}

// Pasting is typing the clipboard's text: it replaces the selection, and a read-only control
// beeps.
void PasteIntoRich(HWND hwnd, RichEdit& edit) { Type(hwnd, edit, GetClipboardText()); }

void ClearRichSelection(HWND hwnd, RichEdit& edit)
{
    if (edit.text.HasSelection() && MayEdit(hwnd))
        DeleteSelection(hwnd, edit);
}

}  // namespace plat
