#include "platform/controls/internal/richedit_state.h"

#include <algorithm>
#include <utility>

#include "platform/base/rect.h"
#include "platform/controls/controls_state.h"
#include "platform/controls/internal/offscreen.h"
#include "platform/controls/internal/rich_text.h"
#include "platform/controls/internal/rich_view.h"
#include "platform/user/user.h"

namespace plat {

namespace {

using rich::RichLayout;

int PageHeight(HWND hwnd)
{
    const RECT area = TextArea(hwnd);
    return std::max(1, int(area.bottom - area.top));
}

// Where the client area's top left lies in the window, inside the frame.
POINT ClientOffset(HWND hwnd)
{
    RECT window;
    GetWindowRect(hwnd, &window);
    POINT origin{0, 0};
    ClientToScreen(hwnd, &origin);
    return {origin.x - window.left, origin.y - window.top};
}

// The layout's height scrolled off with the line at the top of the page. At
// the first line the page starts at the document's top, spacing above the
// line included, unless that spacing would push the line out of the page.
long long TopOf(const RichLayout& layout, std::size_t line, int page)
{
    const rich::Line& at = layout.lines[line];
    return line == 0 ? std::clamp<long long>(at.Bottom() - page, 0, at.top) : at.top;
}

// The first line at the top of which the page reaches down to the height y
// of the layout; past the last line when none does.
std::size_t FirstLineShowing(const RichLayout& layout, long long y, int page)
{
    const long long top = y - page;
    if (TopOf(layout, 0, page) >= top)
        return 0;
    // From the second line on, a line's top is where the page starts.
    const auto found = std::lower_bound(layout.lines.begin() + 1, layout.lines.end(), top,
                                        [](const rich::Line& line, long long at) { return line.top < at; });
    return std::size_t(found - layout.lines.begin());
}

// The first line from which the rest of the document fits in the page.
std::size_t LastFirstLine(const RichLayout& layout, int page)
{
    return std::min(FirstLineShowing(layout, layout.height, page), layout.lines.size() - 1);
}

void ScrollCaretIntoView(HWND hwnd, RichEdit& edit)
{
    const RichLayout& layout = Laid(hwnd, edit);
    const std::size_t line = layout.LineOf(edit.text.Caret());
    const int page = PageHeight(hwnd);
    if (line < edit.firstLine)
        ScrollToLine(hwnd, edit, static_cast<long long>(line));
    else if (const long long bottom = layout.lines[line].Bottom(); bottom > TopOf(layout, edit.firstLine, page) + page)
        ScrollToLine(hwnd, edit, static_cast<long long>(std::min(line, FirstLineShowing(layout, bottom, page))));
}

// After a change of the document: the text, the layout and the view follow.
void ContentsChanged(HWND hwnd, RichEdit& edit)
{
    if (edit.document.paragraphs.empty())
        edit.document.paragraphs.emplace_back();
    edit.text.SetText(rich::PlainText(edit.document));
    edit.laidWidth = -1;
    edit.goalX = -1;
    Redraw(hwnd);
}

}  // namespace

RECT TextArea(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    return {rich::kInsetLeft, rich::kInsetTop, std::max<LONG>(rich::kInsetLeft, client.right - rich::kInsetRight),
            std::max<LONG>(rich::kInsetTop, client.bottom)};
}

const RichLayout& Laid(HWND hwnd, RichEdit& edit)
{
    const RECT area = TextArea(hwnd);
    const int width = std::max(1, int(area.right - area.left));
    if (edit.laidWidth != width) {
        // The fonts of the old contents go with their layout.
        edit.fonts.Clear();
        edit.layout = rich::LayOut(edit.document, edit.fonts, width);
        edit.laidWidth = width;
        edit.firstLine = std::min(edit.firstLine, LastFirstLine(edit.layout, PageHeight(hwnd)));
    }
    return edit.layout;
}

ControlStates<RichEdit>& RichEdits() { return Controls().richEdits; }

void SetContents(HWND hwnd, RichEdit& edit, rtf::Document document)
{
    edit.document = std::move(document);
    edit.firstLine = 0;
    ContentsChanged(hwnd, edit);
}

void ReplaceSelection(HWND hwnd, RichEdit& edit, rtf::Document inserted)
{
    const std::size_t after =
        rich::ReplaceRange(edit.document, edit.text.SelStart(), edit.text.SelEnd(), std::move(inserted));
    ContentsChanged(hwnd, edit);
    MoveCaret(hwnd, edit, after, false);
}

rtf::Document PlainAtSelection(const RichEdit& edit, std::string_view text)
{
    const std::size_t at = edit.text.SelStart();
    return rich::PlainDocument(text, rich::CharFormatAt(edit.document, at), rich::ParagraphFormatAt(edit.document, at));
}

long long ScrollOffset(HWND hwnd, RichEdit& edit) { return TopOf(Laid(hwnd, edit), edit.firstLine, PageHeight(hwnd)); }

ScrollRange RangeOf(HWND hwnd, RichEdit& edit)
{
    const RichLayout& layout = Laid(hwnd, edit);
    const int page = PageHeight(hwnd);
    return {static_cast<long long>(edit.firstLine), static_cast<long long>(LastFirstLine(layout, page)), page,
            std::max<long long>(layout.height, page)};
}

void ScrollToLine(HWND hwnd, RichEdit& edit, long long line)
{
    const ScrollRange range = RangeOf(hwnd, edit);
    const auto target = std::size_t(std::clamp(line, 0LL, range.last));
    if (target == edit.firstLine)
        return;
    edit.firstLine = target;
    Redraw(hwnd);
}

void Scroll(HWND hwnd, RichEdit& edit, WORD code, long long line)
{
    const RichLayout& layout = Laid(hwnd, edit);
    const long long first = static_cast<long long>(edit.firstLine);
    const int page = PageHeight(hwnd);
    const long long offset = TopOf(layout, edit.firstLine, page);
    switch (code) {
    case SB_LINEUP:
        ScrollToLine(hwnd, edit, first - 1);
        break;
    case SB_LINEDOWN:
        ScrollToLine(hwnd, edit, first + 1);
        break;
    case SB_PAGEUP:
        // Back as far as the line above the top still shows whole, at least a line.
        if (edit.firstLine > 0) {
            const std::size_t back = FirstLineShowing(layout, layout.lines[edit.firstLine - 1].Bottom(), page);
            ScrollToLine(hwnd, edit, std::min(first - 1, static_cast<long long>(back)));
        }
        break;
    case SB_PAGEDOWN: {
        // The first line the page did not show whole comes to the top.
        const auto cut = std::upper_bound(layout.lines.begin(), layout.lines.end(), offset + page,
                                          [](long long at, const rich::Line& l) { return at < l.Bottom(); });
        ScrollToLine(hwnd, edit, std::max(first + 1, static_cast<long long>(cut - layout.lines.begin())));
        break;
    }
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        ScrollToLine(hwnd, edit, line);
        break;
    case SB_TOP:
        ScrollToLine(hwnd, edit, 0);
        break;
    case SB_BOTTOM:
        ScrollToLine(hwnd, edit, static_cast<long long>(layout.lines.size()));
        break;
    default:
        break;
    }
}

void MoveCaret(HWND hwnd, RichEdit& edit, std::size_t position, bool extend)
{
    const std::string& text = edit.text.Text();
    position = std::min(position, text.size());
    if (position > 0 && position < text.size() && text.compare(position - 1, 2, rich::kParagraphEnd) == 0)
        --position;
    edit.text.MoveTo(position, extend);
    ScrollCaretIntoView(hwnd, edit);
    edit.caret.Restart(hwnd);
    InvalidateRect(hwnd, nullptr, FALSE);
}

std::size_t PositionAtPoint(HWND hwnd, RichEdit& edit, POINT point)
{
    const long long offset = ScrollOffset(hwnd, edit);
    return edit.layout.PositionAt(int(point.x) - rich::kInsetLeft, point.y - rich::kInsetTop + offset);
}

POINT PointOfPosition(HWND hwnd, RichEdit& edit, std::size_t position)
{
    const long long offset = ScrollOffset(hwnd, edit);
    position = std::min(position, edit.text.Size());
    const rich::Line& line = edit.layout.lines[edit.layout.LineOf(position)];
    return {rich::kInsetLeft + line.X(position), LONG(rich::kInsetTop + line.top - offset)};
}

RECT CaretRect(HWND hwnd, RichEdit& edit)
{
    const POINT top = PointOfPosition(hwnd, edit, edit.text.Caret());
    const int height = edit.layout.lines[edit.layout.LineOf(edit.text.Caret())].Height();
    return {top.x, top.y, top.x + 1, top.y + height};
}

void Redraw(HWND hwnd) { RedrawWindow(hwnd, nullptr, nullptr, RDW_INVALIDATE | RDW_FRAME); }

RECT ScrollBarRect(HWND hwnd)
{
    RECT client;
    GetClientRect(hwnd, &client);
    RECT window;
    GetWindowRect(hwnd, &window);
    const POINT origin = ClientOffset(hwnd);
    // The frame is as wide on the right as on the left.
    const LONG frameRight = (window.right - window.left) - 2 * origin.x;
    const LONG right = std::min<LONG>(client.right + GetSystemMetrics(SM_CXVSCROLL), frameRight);
    return {client.right, 0, std::max(client.right, right), client.bottom};
}

void DrawScrollBarNow(HWND hwnd, RichEdit& edit)
{
    if (!(GetWindowLong(hwnd, GWL_STYLE) & WS_VSCROLL) || !IsWindowVisible(hwnd))
        return;
    const RECT bar = ScrollBarRect(hwnd);
    if (IsEmpty(bar))
        return;
    const POINT origin = ClientOffset(hwnd);
    const ScrollRange range = RangeOf(hwnd, edit);
    const HDC hdc = GetWindowDC(hwnd);
    {
        const Offscreen image(hdc, {bar.right - bar.left, bar.bottom - bar.top});
        DrawScrollBar(image.Dc(), {0, 0, bar.right - bar.left, bar.bottom - bar.top}, range, edit.bar.Pressed());
        image.Show({origin.x + bar.left, origin.y + bar.top});
    }
    ReleaseDC(hwnd, hdc);
}

}  // namespace plat
