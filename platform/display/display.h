// Where the screen goes. The window system tells the display, piece by piece,
// which window's pixels show where on the logical screen, presents the changed
// rectangles, and blocks in exactly one place, Wait, when no message is ready.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/surface.h"

namespace plat {

// Milliseconds of the display's clock.
using Millis = std::uint64_t;

enum class InputKind {
    MouseMove,
    ButtonDown,
    ButtonUp,
    Wheel,
    KeyDown,
    KeyUp,
    Text,         // typed characters, UTF-8
    FocusGained,  // the program's screen became the active one
    FocusLost,
    Quit,         // the run is over (the user closed the display, or a test's run ended)
};

enum class MouseButton { Left, Right, Middle };

// The pointer's shapes the window system shows.
enum class CursorShape { Arrow, IBeam };

struct InputEvent {
    InputKind kind = InputKind::MouseMove;
    POINT point{};  // screen position, for mouse events
    MouseButton button = MouseButton::Left;
    int wheelDelta = 0;   // multiples of 120, positive away from the user
    UINT virtualKey = 0;  // for key events
    std::string text;     // for Text
};

class Display {
public:
    Display() = default;
    virtual ~Display() = default;
    Display(const Display&) = delete;
    Display& operator=(const Display&) = delete;

    // The logical screen's size, on which the window system places its windows.
    virtual SIZE ScreenSize() const = 0;

    // A frame, composed straight into the display's own picture: BeginFrame
    // readies it, and is true when the display lost its picture (its first
    // frame, a new size of the real screen), so that the whole logical screen
    // must be shown. Then each changed logical area is shown once, as pixels
    // of a source surface whose (0, 0) lies at origin, or black; Present
    // shows the given rectangles, which hold every area shown since.
    virtual bool BeginFrame() = 0;
    virtual void Show(const Surface& source, POINT origin, const RECT& area) = 0;
    virtual void ShowBlack(const RECT& area) = 0;
    virtual void Present(std::span<const RECT> changed) = 0;

    // Appends the input that arrived to `arrived`, waiting at most until the
    // deadline (no deadline: until input arrives). A deadline at or before
    // Now() only polls. Returns early, with nothing, when the display lost its
    // picture, so that the window system shows it again.
    virtual void Wait(std::optional<Millis> deadline, std::vector<InputEvent>& arrived) = 0;
    virtual Millis Now() const = 0;
    virtual void Beep() = 0;

    // The pointer's shape over the program's screen.
    virtual void SetCursor(CursorShape shape) = 0;
    // What the desktop shows of the program in its task bar: a title (UTF-8;
    // empty: the program's name the display was opened with) and an icon,
    // width x height 0xAARRGGBB pixels, top row first.
    virtual void SetTitle(const std::string& utf8) = 0;
    virtual void SetIcon(int width, int height, std::span<const std::uint32_t> argb) = 0;

    // The desktop's clipboard, as UTF-8 text (empty when it holds no text).
    virtual void SetClipboardText(const std::string& utf8) = 0;
    virtual std::string GetClipboardText() const = 0;
};

}  // namespace plat
