// The rich edit control's messages: streaming in, colours, painting.
#include "platform/controls/richedit.h"

#include <algorithm>
#include <array>
#include <string>

#include "platform/controls/control_state.h"
#include "platform/controls/control_window.h"
#include "platform/controls/rtf_reader.h"
#include "platform/gdi/gdi.h"
#include "platform/gdi/text.h"
#include "platform/user/user.h"

namespace plat {

namespace {

struct RichEdit {
    rtf::Document document;
    COLORREF background = RGB(255, 255, 255);
    bool systemBackground = true;
};

ControlStates<RichEdit>& RichEdits()
{
    static ControlStates<RichEdit> edits;
    return edits;
}

// How many bytes the control asks of the callback at a time.
constexpr LONG kStreamCapacity = 4096;

// Reads the whole stream; stops early when the callback reports an error
// or claims more bytes than it was offered.
std::string ReadStream(EDITSTREAM& stream)
{
    std::string bytes;
    std::array<BYTE, kStreamCapacity> buffer{};
    stream.dwError = 0;
    for (;;) {
        LONG delivered = 0;
        stream.dwError = stream.pfnCallback(stream.dwCookie, buffer.data(), kStreamCapacity, &delivered);
        if (stream.dwError != 0 || delivered <= 0 || delivered > kStreamCapacity)
            break;
        bytes.append(reinterpret_cast<const char*>(buffer.data()), size_t(delivered));
    }
    return bytes;
}

rtf::Document PlainDocument(const std::string& text)
{
    rtf::Document document;
    rtf::Paragraph paragraph;
    for (const char c : text) {
        if (c == '\n') {
            document.paragraphs.push_back(std::move(paragraph));
            paragraph = {};
        } else if (c != '\r') {
            if (paragraph.runs.empty())
                paragraph.runs.emplace_back();
            paragraph.runs.back().text += c;
        }
    }
    document.paragraphs.push_back(std::move(paragraph));
    return document;
}

LRESULT StreamIn(HWND hwnd, RichEdit& edit, UINT format, EDITSTREAM* stream)
{
    if (!stream || !stream->pfnCallback)
        return 0;
    const std::string bytes = ReadStream(*stream);
    edit.document = (format & SF_RTF) ? rtf::ReadRtf(bytes) : PlainDocument(bytes);
    InvalidateRect(hwnd, nullptr, TRUE);
    return LRESULT(bytes.size());
}

// The plain text, paragraphs separated by CR LF, as WM_GETTEXT gives it.
std::string PlainText(const rtf::Document& document)
{
    std::string text;
    for (size_t i = 0; i < document.paragraphs.size(); ++i) {
        if (i > 0)
            text += "\r\n";
        text += document.paragraphs[i].Text();
    }
    return text;
}

LRESULT CopyText(const RichEdit& edit, size_t capacity, LPSTR buffer)
{
    if (!buffer || capacity == 0)
        return 0;
    const std::string text = PlainText(edit.document);
    const size_t n = std::min(text.size(), capacity - 1);
    text.copy(buffer, n);
    buffer[n] = '\0';
    return LRESULT(n);
}

COLORREF Background(const RichEdit& edit)
{
    return edit.systemBackground ? GetSysColor(COLOR_WINDOW) : edit.background;
}

void Draw(HWND hwnd, const RichEdit& edit, HDC hdc)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const HBRUSH brush = CreateSolidBrush(Background(edit));
    FillRect(hdc, &client, brush);
    DeleteObject(brush);
    SetBkMode(hdc, TRANSPARENT);
    int y = 1;
    for (const auto& paragraph : edit.document.paragraphs) {
        const std::string text = paragraph.Text();
        RECT line{1, y, client.right - 1, client.bottom};
        DrawText(hdc, text.c_str(), int(text.size()), &line, DT_WORDBREAK | DT_CALCRECT);
        DrawText(hdc, text.c_str(), int(text.size()), &line, DT_WORDBREAK);
        y = line.bottom;
    }
}

LRESULT RichEditProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    RichEdit* const found = StateFor(RichEdits(), hwnd, message);
    if (!found)
        return DefWindowProc(hwnd, message, wParam, lParam);
    RichEdit& edit = *found;
    switch (message) {
    case WM_NCDESTROY:
        RichEdits().Erase(hwnd);
        return DefWindowProc(hwnd, message, wParam, lParam);
    case WM_ERASEBKGND:
        return 1;  // the paint covers every pixel
    case WM_PAINT:
        PaintControl(hwnd, [&](HDC hdc) { Draw(hwnd, edit, hdc); });
        return 0;
    case WM_GETTEXTLENGTH:
        return LRESULT(PlainText(edit.document).size());
    case WM_GETTEXT:
        return CopyText(edit, size_t(wParam), reinterpret_cast<LPSTR>(lParam));
    case EM_STREAMIN:
        return StreamIn(hwnd, edit, UINT(wParam), reinterpret_cast<EDITSTREAM*>(lParam));
    case EM_SETBKGNDCOLOR: {
        const COLORREF old = Background(edit);
        edit.systemBackground = wParam != 0;
        edit.background = COLORREF(lParam);
        InvalidateRect(hwnd, nullptr, TRUE);
        return LRESULT(old);
    }
    default:
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
}

}  // namespace

}  // namespace plat

void RegisterRichEditClass() { plat::RegisterControlClass("RICHEDIT", &plat::RichEditProc, 0); }
