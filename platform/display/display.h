// Where the screen goes. The window system composes its windows into the
// display's screen surface, presents the changed rectangles, and blocks in
// exactly one place, Wait, when no message is ready.
#pragma once

#include <cstdint>
#include <memory>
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

    // The screen's pixels (32-bit), which the window system composes into.
    virtual std::shared_ptr<Surface> Screen() = 0;
    // Shows the given rectangles of the screen surface.
    virtual void Present(std::span<const RECT> changed) = 0;
    // Returns the input that arrived, waiting at most until the deadline (no
    // deadline: until input arrives). A deadline at or before Now() only polls.
    virtual std::vector<InputEvent> Wait(std::optional<Millis> deadline) = 0;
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
