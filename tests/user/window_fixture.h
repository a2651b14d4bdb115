// A memory display session and a window class whose procedure records every
// message and lets each test answer the messages it cares about.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <map>
#include <vector>

#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/gdi/gdi.h"
#include "platform/session/session.h"
#include "platform/user/user.h"

struct Logged {
    HWND hwnd;
    UINT message;
    WPARAM wParam;
    LPARAM lParam;
};

class WindowTest : public ::testing::Test {
public:
    using Handler = std::function<LRESULT(HWND, WPARAM, LPARAM)>;

    static constexpr const char* kClass = "TestWindow";

    WindowTest()
    {
        RegisterTestClass();
        Log().clear();
        Handlers().clear();
    }
    ~WindowTest() override { Handlers().clear(); }

    static std::vector<Logged>& Log()
    {
        static std::vector<Logged> log;
        return log;
    }
    static std::map<UINT, Handler>& Handlers()
    {
        static std::map<UINT, Handler> handlers;
        return handlers;
    }
    static LRESULT Proc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
    {
        Log().push_back({hwnd, message, wParam, lParam});
        const auto handler = Handlers().find(message);
        if (handler != Handlers().end())
            return handler->second(hwnd, wParam, lParam);
        return DefWindowProc(hwnd, message, wParam, lParam);
    }
    // In each session: the fixture's own, and any a test makes inside it.
    static void RegisterTestClass()
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = &WindowTest::Proc;
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
    }
    void On(UINT message, Handler handler) { Handlers()[message] = std::move(handler); }
    // Every window takes the mouse on a press and lets it go on the release, as buttons do.
    void CaptureWhilePressed()
    {
        On(WM_LBUTTONDOWN, [](HWND hwnd, WPARAM, LPARAM) {
            SetCapture(hwnd);
            return LRESULT(0);
        });
        On(WM_LBUTTONUP, [](HWND, WPARAM, LPARAM) {
            ReleaseCapture();
            return LRESULT(0);
        });
    }

    static HWND Popup(RECT r, DWORD style = WS_POPUP | WS_VISIBLE, HWND owner = nullptr)
    {
        return CreateWindowEx(0, kClass, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, owner,
                              nullptr, nullptr, nullptr);
    }
    static HWND Child(HWND parent, RECT r, int id, DWORD style = WS_CHILD | WS_VISIBLE)
    {
        return CreateWindowEx(0, kClass, "", style, r.left, r.top, r.right - r.left, r.bottom - r.top, parent,
                              reinterpret_cast<HMENU>(static_cast<UINT_PTR>(id)), nullptr, nullptr);
    }

    // The messages a window received, in order, leaving out the given ones.
    static std::vector<UINT> MessagesOf(HWND hwnd, std::vector<UINT> ignored = {})
    {
        std::vector<UINT> messages;
        for (const Logged& entry : Log())
            if (entry.hwnd == hwnd && std::find(ignored.begin(), ignored.end(), entry.message) == ignored.end())
                messages.push_back(entry.message);
        return messages;
    }
    static int Count(HWND hwnd, UINT message)
    {
        return int(std::count_if(Log().begin(), Log().end(),
                                 [&](const Logged& e) { return e.hwnd == hwnd && e.message == message; }));
    }
    static std::vector<Logged> Entries(UINT message)
    {
        std::vector<Logged> found;
        for (const Logged& entry : Log())
            if (entry.message == message)
                found.push_back(entry);
        return found;
    }

    // The program's usual loop, until WM_QUIT; returns the exit code.
    static int Run()
    {
        MSG msg;
        while (GetMessage(&msg, nullptr, 0, 0)) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
        return int(msg.wParam);
    }

    // Handles every message that is ready, without waiting.
    static void Drain()
    {
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE) && msg.message != WM_QUIT) {
            TranslateMessage(&msg);
            DispatchMessage(&msg);
        }
    }

    // Fills the client area with a colour on every paint.
    void PaintWith(HWND hwnd, COLORREF color)
    {
        m_paintColors[hwnd] = color;
        On(WM_PAINT, [this](HWND target, WPARAM, LPARAM) {
            PAINTSTRUCT ps;
            const HDC hdc = BeginPaint(target, &ps);
            if (const auto found = m_paintColors.find(target); found != m_paintColors.end()) {
                RECT client;
                GetClientRect(target, &client);
                const HBRUSH brush = CreateSolidBrush(found->second);
                FillRect(hdc, &client, brush);
                DeleteObject(brush);
            }
            EndPaint(target, &ps);
            return LRESULT(0);
        });
    }

    // Runs what is ready, then lets the window system show it, as it does
    // whenever it looks at the display (here: a peek for a message nobody sends).
    static void ComposeForTest()
    {
        Drain();
        MSG msg;
        PeekMessage(&msg, nullptr, WM_USER + 0x7000, WM_USER + 0x7000, PM_NOREMOVE);
    }

    COLORREF ScreenAt(int x, int y) const { return display.ScreenPixels().Color(x, y); }

    plat::MemoryDisplay display{{320, 240}};
    plat::DisplaySession session{display};
    std::map<HWND, COLORREF> m_paintColors;
};
