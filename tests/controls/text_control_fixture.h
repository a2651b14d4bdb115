// A parent window on the memory display with the standard controls
// registered, a record of what the controls tell their parent, and
// questions about the pixels on the screen.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/controls/edit_control.h"
#include "platform/gdi/gdi_scope.h"
#include "platform/controls/static_control.h"
#include "platform/gdi/text.h"
#include "platform/user/clipboard.h"
#include "tests/text/ink.h"
#include "tests/user/window_fixture.h"

using OwnedBrush = plat::OwnedGdi<HBRUSH>;

class TextControlTest : public WindowTest {
public:
    static constexpr int kId = 1007;
    static constexpr COLORREF kBack = RGB(203, 189, 167);

    TextControlTest()
    {
        RegisterStaticClass();
        RegisterEditClass();
        plat::SetClipboardText("");
        PaintWith(parent, kBack);
        On(WM_ERASEBKGND, [](HWND, WPARAM, LPARAM) { return LRESULT(1); });
    }

    HWND Control(LPCSTR className, LPCSTR text, DWORD style, RECT r, int id = kId) const
    {
        return CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                              r.bottom - r.top, parent, reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr,
                              nullptr);
    }

    // The WM_COMMAND codes the parent received from the control, in order.
    static std::vector<UINT> Commands(HWND control)
    {
        std::vector<UINT> codes;
        for (const Logged& e : Entries(WM_COMMAND))
            if (reinterpret_cast<HWND>(e.lParam) == control && LOWORD(e.wParam) == WORD(GetDlgCtrlID(control)))
                codes.push_back(HIWORD(e.wParam));
        return codes;
    }
    static int CommandCount(HWND control, UINT code)
    {
        const std::vector<UINT> codes = Commands(control);
        return int(std::count(codes.begin(), codes.end(), code));
    }

    static std::string TextOf(HWND hwnd)
    {
        std::string text(std::size_t(GetWindowTextLength(hwnd)) + 1, '\0');
        text.resize(std::size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
        return text;
    }
    static std::pair<DWORD, DWORD> Selection(HWND edit)
    {
        DWORD start = 0;
        DWORD end = 0;
        SendMessage(edit, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
        return {start, end};
    }

    // Plays the display's script to its end.
    void Play() { Run(); }
    // Paints what is pending and composes the screen.
    void Show() { ComposeForTest(); }

    RECT InkBounds(const RECT& area, COLORREF background) const
    {
        return text_test::InkBoundsOf(area, [&](int x, int y) { return ScreenAt(x, y) != background; });
    }
    bool HasColor(const RECT& area, COLORREF color) const
    {
        const RECT found = text_test::InkBoundsOf(area, [&](int x, int y) { return ScreenAt(x, y) == color; });
        return found.right > found.left;
    }

    // Pixels from the start of a text to the end of its first n bytes, in the system font.
    static int Extent(const std::string& text, std::size_t n)
    {
        const HDC hdc = GetDC(nullptr);
        SIZE size{};
        GetTextExtentPoint32(hdc, text.data(), int(n), &size);
        ReleaseDC(nullptr, hdc);
        return int(size.cx);
    }

    HWND parent = Popup({0, 0, 320, 240});
};
