// A rich edit pane the size of the catalogue's (490 x 61 dialog units: 735 x
// 99 pixels, with its styles) on a parent window on the memory display, with
// streaming through a recording callback and questions about the pixels.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "platform/controls/richedit.h"
#include "platform/display/memory_display.h"
#include "platform/gdi/gdi.h"
#include "platform/user/clipboard.h"
#include "platform/session/session.h"
#include "platform/user/resources.h"
#include "platform/user/user.h"
#include "tests/text/ink.h"

class RichEditTest : public ::testing::Test {
public:
    static constexpr SIZE kPane{735, 99};
    static constexpr POINT kPaneAt{10, 10};
    static constexpr DWORD kPaneStyle =
        WS_CHILD | WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_READONLY | ES_AUTOVSCROLL | ES_MULTILINE;
    static constexpr COLORREF kGrey = RGB(192, 192, 192);

    // What the control asked of the callback, and what the callback answers.
    struct Source {
        std::string_view bytes;
        std::size_t delivered = 0;
        std::vector<LONG> offered;  // the capacity at each call
        std::vector<LONG> given;    // the bytes delivered at each call
        int failAtCall = -1;        // this call returns an error
        int overclaimAtCall = -1;   // this call claims more than it was offered
    };

    static DWORD Deliver(DWORD_PTR cookie, LPBYTE buffer, LONG capacity, LONG* written)
    {
        auto& source = *reinterpret_cast<Source*>(cookie);
        const int call = int(source.offered.size());
        source.offered.push_back(capacity);
        const auto n = LONG(std::min<std::size_t>(source.bytes.size() - source.delivered, std::size_t(capacity)));
        std::copy_n(source.bytes.data() + source.delivered, n, buffer);
        source.delivered += std::size_t(n);
        *written = call == source.overclaimAtCall ? capacity + 1 : n;
        source.given.push_back(*written);
        return call == source.failAtCall ? 7 : 0;
    }

    RichEditTest()
    {
        RegisterRichEditClass();
        WNDCLASS wc{};
        wc.lpfnWndProc = &DefWindowProc;
        wc.lpszClassName = "RichEditTestParent";
        wc.hbrBackground = reinterpret_cast<HBRUSH>(UINT_PTR(COLOR_BTNFACE + 1));
        RegisterClass(&wc);
        parent = CreateWindowEx(0, "RichEditTestParent", "", WS_POPUP | WS_VISIBLE, 0, 0, 800, 300, nullptr, nullptr,
                                nullptr, nullptr);
        plat::SetClipboardText("");
    }
    ~RichEditTest() override { DestroyWindow(parent); }

    HWND Pane(DWORD style = kPaneStyle, SIZE size = kPane) const
    {
        return CreateWindowEx(WS_EX_CLIENTEDGE, "RICHEDIT", "", style, kPaneAt.x, kPaneAt.y, size.cx, size.cy, parent,
                              reinterpret_cast<HMENU>(UINT_PTR(3500)), nullptr, nullptr);
    }

    static LRESULT Stream(HWND pane, Source& source, UINT format = SF_RTF | SFF_PLAINRTF, DWORD* error = nullptr)
    {
        EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&source), 0, &Deliver};
        const LRESULT read = SendMessage(pane, EM_STREAMIN, WPARAM(format), reinterpret_cast<LPARAM>(&stream));
        if (error)
            *error = stream.dwError;
        return read;
    }
    static LRESULT Stream(HWND pane, std::string_view bytes, UINT format = SF_RTF | SFF_PLAINRTF)
    {
        Source source;
        source.bytes = bytes;
        return Stream(pane, source, format);
    }

    // A document of the resources: its bytes up to the first NUL.
    static std::string_view Document(UINT id)
    {
        const HRSRC resource = FindResource(nullptr, MAKEINTRESOURCE(id), "RTF");
        if (!resource)
            return {};
        const std::string_view bytes(static_cast<const char*>(LockResource(LoadResource(nullptr, resource))),
                                     SizeofResource(nullptr, resource));
        return bytes.substr(0, bytes.find('\0'));
    }

    static std::string TextOf(HWND hwnd)
    {
        std::string text(std::size_t(GetWindowTextLength(hwnd)) + 1, '\0');
        text.resize(std::size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
        return text;
    }
    using Range = std::pair<LONG, LONG>;
    static Range Selection(HWND pane)
    {
        CHARRANGE range{-2, -2};
        SendMessage(pane, EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
        return {range.cpMin, range.cpMax};
    }
    static void Select(HWND pane, LONG start, LONG end)
    {
        CHARRANGE range{start, end};
        SendMessage(pane, EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
    }
    // The screen point a little inside the character at the position.
    static POINT ScreenPointOf(HWND pane, LONG position)
    {
        POINTL point{};
        SendMessage(pane, EM_POSFROMCHAR, reinterpret_cast<WPARAM>(&point), LPARAM(position));
        point.x += 1;
        point.y += 5;
        ClientToScreen(pane, &point);
        return point;
    }
    static LRESULT FirstLine(HWND pane) { return SendMessage(pane, EM_GETFIRSTVISIBLELINE, 0, 0); }
    static LRESULT LineCount(HWND pane) { return SendMessage(pane, EM_GETLINECOUNT, 0, 0); }

    // The client area in screen coordinates.
    static RECT ClientOnScreen(HWND hwnd)
    {
        RECT client;
        GetClientRect(hwnd, &client);
        POINT origin{0, 0};
        ClientToScreen(hwnd, &origin);
        return {origin.x, origin.y, origin.x + client.right, origin.y + client.bottom};
    }
    // The scroll bar beside the client area, in screen coordinates.
    static RECT BarOnScreen(HWND hwnd)
    {
        const RECT client = ClientOnScreen(hwnd);
        return {client.right, client.top, client.right + GetSystemMetrics(SM_CXVSCROLL), client.bottom};
    }

    // Runs what is ready, then lets the window system show it.
    static void Show()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        PeekMessage(&msg, nullptr, WM_USER + 0x7000, WM_USER + 0x7000, PM_NOREMOVE);
    }
    // Plays the script through the usual loop until the display ends the run.
    static void Play()
    {
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    COLORREF ScreenAt(LONG x, LONG y) const { return display.ScreenPixels().Color(x, y); }
    // The smallest rectangle holding every pixel of the area that differs from the colour.
    RECT InkBounds(const RECT& area, COLORREF background) const
    {
        return text_test::InkBoundsOf(area, [&](LONG x, LONG y) { return ScreenAt(x, y) != background; });
    }
    int CountOf(const RECT& area, COLORREF color) const
    {
        return text_test::CountIn(area, [&](LONG x, LONG y) { return ScreenAt(x, y) == color; });
    }
    // The screen as a PNG beside the test program, for looking at.
    void Screenshot(const std::string& name) const
    {
        const auto dir = std::filesystem::read_symlink("/proc/self/exe").parent_path();
        const std::string path = (dir / name).string();
        EXPECT_TRUE(display.WriteScreenshot(path)) << path;
    }

    plat::MemoryDisplay display{{800, 300}};
    plat::DisplaySession session{display};
    HWND parent = nullptr;
};
