// Composing the screen: each changed area comes from the topmost window that
// covers it, and what shows is exactly what black and every shown window's
// surface, copied bottom to top, would make, on the logical screen and on the
// real one, scaled or not.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/base/rect.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "platform/user/internal/window_object.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/user.h"

namespace {

constexpr SIZE kLogical{320, 240};
constexpr const char* kClass = "ComposeWindow";

// A picture that shows where each pixel came from: 8 x 8 cells whose colour
// depends on the window and on the cell.
LRESULT CheckerProc(HWND hwnd, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message != WM_PAINT)
        return DefWindowProc(hwnd, message, wParam, lParam);
    PAINTSTRUCT ps;
    const HDC hdc = BeginPaint(hwnd, &ps);
    RECT client;
    GetClientRect(hwnd, &client);
    const auto tone = BYTE(GetWindowLongPtr(hwnd, GWLP_USERDATA));
    for (LONG y = 0; y < client.bottom; y += 8)
        for (LONG x = 0; x < client.right; x += 8) {
            const RECT cell{x, y, x + 8, y + 8};
            const HBRUSH brush = CreateSolidBrush(RGB(tone, BYTE(x), BYTE(y)));
            FillRect(hdc, &cell, brush);
            DeleteObject(brush);
        }
    EndPaint(hwnd, &ps);
    return 0;
}

// A screen of windows on a memory display of its own scale.
class Screen {
public:
    explicit Screen(int scale) : display({kLogical.cx * scale, kLogical.cy * scale}, scale)
    {
        WNDCLASS wc{};
        wc.lpfnWndProc = &CheckerProc;
        wc.lpszClassName = kClass;
        RegisterClass(&wc);
    }

    HWND Window(RECT r, BYTE tone)
    {
        const HWND hwnd = CreateWindowEx(0, kClass, "", WS_POPUP, r.left, r.top, r.right - r.left,
                                         r.bottom - r.top, nullptr, nullptr, nullptr, nullptr);
        SetWindowLongPtr(hwnd, GWLP_USERDATA, tone);
        ShowWindow(hwnd, SW_SHOWNA);
        return hwnd;
    }

    // Paints what is invalid and composes, as the window system does
    // whenever it looks at the display; returns the pixels it showed.
    std::int64_t Compose()
    {
        const std::int64_t before = display.ComposedPixels();
        MSG msg;
        while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE))
            DispatchMessage(&msg);
        return display.ComposedPixels() - before;
    }

    // Black, then every shown top-level window's surface, bottom to top.
    static std::vector<COLORREF> PlainComposition()
    {
        std::vector<COLORREF> screen(std::size_t(kLogical.cx * kLogical.cy), RGB(0, 0, 0));
        const std::vector<HWND>& tops = plat::Windows().topLevels;
        for (auto it = tops.rbegin(); it != tops.rend(); ++it) {
            const plat::Window* window = plat::LookupWindow(*it);
            if (!window || !window->surface || !plat::IsShown(*window))
                continue;
            const RECT& r = window->rect;
            for (LONG y = std::max<LONG>(r.top, 0); y < std::min(r.bottom, kLogical.cy); ++y)
                for (LONG x = std::max<LONG>(r.left, 0); x < std::min(r.right, kLogical.cx); ++x)
                    if (window->surface->Contains(int(x - r.left), int(y - r.top)))
                        screen[std::size_t(y * kLogical.cx + x)] =
                            window->surface->Color(int(x - r.left), int(y - r.top));
        }
        return screen;
    }

    // Where the logical screen and the real one differ from the plain composition.
    std::string Differences() const
    {
        const std::vector<COLORREF> expected = PlainComposition();
        const plat::Surface& shown = display.ShownPixels();
        const plat::ScreenView& view = display.View();
        for (int y = 0; y < kLogical.cy; ++y)
            for (int x = 0; x < kLogical.cx; ++x)
                if (display.ScreenPixels().Color(x, y) != expected[std::size_t(y * kLogical.cx + x)])
                    return "logical " + std::to_string(x) + "," + std::to_string(y);
        for (int y = 0; y < shown.Height(); ++y)
            for (int x = 0; x < shown.Width(); ++x) {
                const POINT at = view.ToLogical({x, y});
                if (shown.Color(x, y) != expected[std::size_t(at.y * kLogical.cx + at.x)])
                    return "real " + std::to_string(x) + "," + std::to_string(y);
            }
        return "";
    }

    plat::MemoryDisplay display;
    plat::DisplaySession session{display};
};

TEST(Composition, EachChangedAreaShowsWhatThePlainCompositionWouldAndEachPixelOnce)
{
    for (const int scale : {1, 2, 3}) {
        SCOPED_TRACE(scale);
        Screen screen(scale);
        // The backdrop leaves a black band at the right and the bottom.
        const HWND backdrop = screen.Window({0, 0, 300, 220}, 40);
        const HWND dialog = screen.Window({60, 40, 200, 180}, 120);
        const HWND tip = screen.Window({180, 150, 250, 170}, 200);
        EXPECT_EQ(screen.Compose(), std::int64_t(kLogical.cx) * kLogical.cy) << "the first frame, whole";
        EXPECT_EQ(screen.Differences(), "");

        struct Step {
            const char* what;
            std::function<void()> act;
            std::int64_t pixels;  // the pixels the frame shows, where known (-1: not checked)
        };
        const RECT underDialog{10, 10, 50, 30};
        const RECT acrossDialog{100, 100, 140, 140};  // the tip covers its bottom right
        const Step steps[] = {
            {"an area wholly under the dialog", [&] { InvalidateRect(dialog, &underDialog, FALSE); }, 40 * 20},
            {"an area partly under the tip", [&] { InvalidateRect(dialog, &acrossDialog, FALSE); }, 40 * 40},
            {"the dialog moved over the black band",
             [&] { SetWindowPos(dialog, nullptr, 220, 120, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE); }, -1},
            {"the dialog hidden", [&] { ShowWindow(dialog, SW_HIDE); }, -1},
            {"the dialog shown again", [&] { ShowWindow(dialog, SW_SHOWNA); }, -1},
            {"the tip brought below the dialog",
             [&] { SetWindowPos(tip, HWND_BOTTOM, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE); }, -1},
            {"the backdrop hidden", [&] { ShowWindow(backdrop, SW_HIDE); }, -1},
            {"the backdrop brought to the top and shown",
             [&] { SetWindowPos(backdrop, HWND_TOP, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_SHOWWINDOW); }, -1},
        };
        for (const Step& step : steps) {
            SCOPED_TRACE(step.what);
            step.act();
            const std::int64_t pixels = screen.Compose();
            if (step.pixels >= 0) {
                EXPECT_EQ(pixels, step.pixels) << "each changed pixel shown once";
            }
            EXPECT_EQ(screen.Differences(), "");
        }
    }
}

// A window whose surface does not reach the whole of its rectangle shows the
// windows below, or black, where its surface ends.
TEST(Composition, WhereAWindowsSurfaceEndsTheWindowsBelowShow)
{
    for (const int scale : {1, 2}) {
        SCOPED_TRACE(scale);
        Screen screen(scale);
        screen.Window({0, 0, 150, 240}, 40);
        const HWND dialog = screen.Window({100, 50, 250, 150}, 120);
        screen.Compose();
        plat::Window* window = plat::LookupWindow(dialog);
        ASSERT_NE(window, nullptr);
        window->surface = std::make_shared<plat::Surface>(80, 60, plat::PixelFormat::Xrgb32);
        // The whole window painted and composed again, as far as its surface reaches.
        SetWindowPos(dialog, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER | SWP_FRAMECHANGED);
        screen.Compose();
        EXPECT_EQ(screen.Differences(), "");
        EXPECT_EQ(screen.display.ScreenPixels().Color(120, 70), RGB(120, 16, 16)) << "the surface's own cell";
        EXPECT_EQ(screen.display.ScreenPixels().Color(120, 130), RGB(40, 120, 128))
            << "below the surface's end: the backdrop's cell";
        EXPECT_EQ(screen.display.ScreenPixels().Color(200, 130), RGB(0, 0, 0)) << "beyond the backdrop: black";
    }
}

}  // namespace
