// A memory display session with a parent window that records what its
// controls tell it: commands, draw requests, colour requests and up-down
// notifications. The parent sits at the screen's origin without a frame, so
// client, parent and screen coordinates are the same.
#pragma once

#include <gtest/gtest.h>
#include <vector>

#include "platform/afx/internal/tempmap.h"
#include "platform/afx/wnd.h"
#include "platform/controls/button.h"
#include "platform/controls/progress.h"
#include "platform/controls/updown.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"

class CRecordingParent : public CWnd {
public:
    struct Command {
        int id;
        int code;
        HWND from;
    };
    struct ColorRequest {
        HDC hdc;
        HWND from;
    };
    std::vector<Command> commands;
    std::vector<DRAWITEMSTRUCT> draws;
    std::vector<NMUPDOWN> deltas;
    std::vector<ColorRequest> colorRequests;
    LRESULT deltaAnswer = 0;  // what UDN_DELTAPOS gets back
    bool destroyOnClick = false;

    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override
    {
        switch (message) {
        case WM_COMMAND:
            commands.push_back({LOWORD(wParam), HIWORD(wParam), reinterpret_cast<HWND>(lParam)});
            if (destroyOnClick)
                ::DestroyWindow(reinterpret_cast<HWND>(lParam));
            break;
        case WM_DRAWITEM:
            draws.push_back(*reinterpret_cast<const DRAWITEMSTRUCT*>(lParam));
            break;
        case WM_CTLCOLORBTN:
            colorRequests.push_back({reinterpret_cast<HDC>(wParam), reinterpret_cast<HWND>(lParam)});
            break;
        case WM_NOTIFY:
            if (const auto* header = reinterpret_cast<const NMHDR*>(lParam); header->code == UDN_DELTAPOS) {
                deltas.push_back(*reinterpret_cast<const NMUPDOWN*>(lParam));
                return deltaAnswer;
            }
            break;
        default:
            break;
        }
        return CWnd::WindowProc(message, wParam, lParam);
    }
};

class ControlTest : public ::testing::Test {
protected:
    ControlTest()
    {
        RegisterButtonClass();
        RegisterProgressClass();
        RegisterUpDownClass();
        parent.CreateEx(0, AfxRegisterWndClass(0), "", WS_POPUP | WS_VISIBLE, 0, 0, 320, 240, nullptr, nullptr);
    }
    ~ControlTest() override
    {
        parent.DestroyWindow();
        AfxDeleteTempObjects();
    }

    HWND Make(LPCSTR className, LPCSTR text, DWORD style, RECT r, int id)
    {
        return ::CreateWindowEx(0, className, text, WS_CHILD | WS_VISIBLE | style, r.left, r.top, r.right - r.left,
                                r.bottom - r.top, parent.m_hWnd, reinterpret_cast<HMENU>(UINT_PTR(id)), nullptr,
                                nullptr);
    }

    // Plays the script through the program's usual loop, until the display ends the run.
    static void Run()
    {
        MSG msg;
        while (::GetMessage(&msg, nullptr, 0, 0)) {
            ::TranslateMessage(&msg);
            ::DispatchMessage(&msg);
        }
    }

    // Runs what is ready and lets the window system show it.
    static void Settle()
    {
        MSG msg;
        while (::PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT)
            ::DispatchMessage(&msg);
        ::PeekMessage(&msg, nullptr, WM_USER + 0x7000, WM_USER + 0x7000, PM_NOREMOVE);
    }

    COLORREF ScreenAt(int x, int y) const { return display.ScreenPixels().Color(x, y); }
    // How many screen pixels of the rectangle have the colour.
    int CountOf(const RECT& r, COLORREF color) const
    {
        int count = 0;
        for (LONG y = r.top; y < r.bottom; ++y)
            for (LONG x = r.left; x < r.right; ++x)
                count += ScreenAt(x, y) == color ? 1 : 0;
        return count;
    }

    plat::MemoryDisplay display{{320, 240}};
    plat::DisplaySession session{display};
    CRecordingParent parent;
};
