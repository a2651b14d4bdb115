// The SDL display alone on a real X server: it shows a known picture with the
// title and icon given before its first frame, echoes
// the input it receives on standard output, one event a line, marks each
// mouse press with a green square shown and presented on its own (and a
// yellow one drawn at the top left but not shown, which must not show), beeps
// on B, and ends on Escape.
#include <cstdio>
#include <string>
#include <vector>

#include "platform/display/sdl_display.h"
#include "platform/user/input.h"

namespace {

constexpr std::uint32_t kRed = 0xC81E28;
constexpr std::uint32_t kBlue = 0x0000FF;
constexpr std::uint32_t kGreen = 0x00FF00;
constexpr std::uint32_t kYellow = 0xFFFF00;
constexpr int kMark = 20;
constexpr int kCorner = 100;

void Fill(plat::Surface& screen, const RECT& area, std::uint32_t pixel)
{
    for (LONG y = std::max<LONG>(area.top, 0); y < std::min<LONG>(area.bottom, screen.Height()); ++y)
        for (LONG x = std::max<LONG>(area.left, 0); x < std::min<LONG>(area.right, screen.Width()); ++x)
            screen.Row(y)[x] = pixel;
}

// One frame: the area of the picture, shown and presented; all of it when
// the display lost its picture (its first frame, a new size).
void Show(plat::SdlDisplay& display, const plat::Surface& screen, RECT area)
{
    if (display.BeginFrame())
        area = screen.Bounds();
    display.Show(screen, {0, 0}, area);
    display.Present({&area, 1});
}

const char* ButtonName(plat::MouseButton button)
{
    switch (button) {
    case plat::MouseButton::Right:
        return "right";
    case plat::MouseButton::Middle:
        return "middle";
    default:
        return "left";
    }
}

// Prints the event; true when it ends the run.
bool Echo(plat::SdlDisplay& display, plat::Surface& screen, const plat::InputEvent& event)
{
    switch (event.kind) {
    case plat::InputKind::ButtonDown: {
        std::printf("down %s %ld %ld\n", ButtonName(event.button), long(event.point.x), long(event.point.y));
        const RECT mark{event.point.x, event.point.y, event.point.x + kMark, event.point.y + kMark};
        Fill(screen, mark, kGreen);
        Fill(screen, {0, 0, kMark, kMark}, kYellow);
        Show(display, screen, mark);
        return false;
    }
    case plat::InputKind::KeyDown:
        std::printf("key 0x%02X\n", event.virtualKey);
        if (event.virtualKey == 'B')
            display.Beep();
        return event.virtualKey == VK_ESCAPE;
    case plat::InputKind::Text:
        std::printf("text %s\n", event.text.c_str());
        return false;
    case plat::InputKind::Quit:
        std::printf("quit\n");
        return true;
    default:
        return false;
    }
}

}  // namespace

int main()
{
    plat::DisplayError error;
    const auto display = plat::SdlDisplay::Open("Tourbelin display test", {}, error);
    if (!display) {
        std::fprintf(stderr, "xvfb_display_program: %s\n", error.message.c_str());
        return 1;
    }
    // Given while the window is still being shown, as the program gives its
    // dialog's: the window has them once it shows.
    display->SetTitle("Tourbelin display test: titled");
    const std::uint32_t icon[] = {0xFF102030, 0xFF102030, 0xFF102030, 0xFF102030};
    display->SetIcon(2, 2, icon);
    plat::Surface screen(int(display->ScreenSize().cx), int(display->ScreenSize().cy), plat::PixelFormat::Xrgb32);
    Fill(screen, screen.Bounds(), kRed);
    Fill(screen, {screen.Width() - kCorner, screen.Height() - kCorner, screen.Width(), screen.Height()}, kBlue);
    Show(*display, screen, screen.Bounds());
    std::printf("ready %dx%d\n", screen.Width(), screen.Height());
    std::fflush(stdout);
    std::vector<plat::InputEvent> events;
    for (;;) {
        events.clear();
        display->Wait(std::nullopt, events);
        Show(*display, screen, {});
        for (const plat::InputEvent& event : events) {
            const bool end = Echo(*display, screen, event);
            std::fflush(stdout);
            if (end)
                return 0;
        }
    }
}
