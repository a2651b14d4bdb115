// The display of tests: a screen in memory, a virtual clock and a script of
// input. Each time the window system waits, the display delivers the next
// scripted event (or batch of events), or lets virtual time pass up to the
// next due timer or the end of a scripted pause, or ends the run by
// delivering Quit. A run therefore takes milliseconds whatever virtual time
// it covers, and always goes the same way.
//
// Like a real display it shows the program's logical screen on a real one,
// scaled by a whole factor: scripted mouse positions are real ones.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "platform/display/display.h"
#include "platform/display/screen_scale.h"

namespace plat {

class MemoryDisplay final : public Display {
public:
    // A real screen of this size showing a logical one scale times smaller.
    explicit MemoryDisplay(SIZE screen = {1024, 768}, int scale = 1);

    // The script, played in order.
    MemoryDisplay& MoveMouse(POINT point);
    MemoryDisplay& Press(POINT point, MouseButton button = MouseButton::Left);
    MemoryDisplay& Release(POINT point, MouseButton button = MouseButton::Left);
    MemoryDisplay& Click(POINT point, MouseButton button = MouseButton::Left);
    MemoryDisplay& Wheel(POINT point, int delta);
    MemoryDisplay& KeyDown(UINT virtualKey);
    MemoryDisplay& KeyUp(UINT virtualKey);
    MemoryDisplay& Key(UINT virtualKey);
    MemoryDisplay& Type(std::string utf8);
    MemoryDisplay& LoseFocus();
    MemoryDisplay& GainFocus();
    // Lets virtual time pass before the next scripted event; ends a batch.
    MemoryDisplay& Pause(Millis duration);
    // The input scripted from here to EndBatch arrives in one wait, as a busy
    // machine hands a real display everything that queued up meanwhile.
    MemoryDisplay& BeginBatch();
    MemoryDisplay& EndBatch();
    // The real screen takes a new size (a projector plugged in); ends a batch.
    MemoryDisplay& ChangeResolution(SIZE screen);

    // How the run ends once the script is played: when the program next
    // waits (the default; polls let a millisecond pass, and after ten virtual
    // seconds of them the run ends too), or when the clock reaches this time.
    void EndAt(Millis time) { m_endAt = time; }

    bool ScriptDone() const { return m_script.empty(); }
    bool Ended() const { return m_ended; }
    int BeepCount() const { return m_beeps; }
    int PresentCount() const { return m_presents; }
    // The logical pixels shown since the display was made, black ones too: a
    // frame that shows each changed pixel once adds the changed area.
    std::int64_t ComposedPixels() const { return m_composed; }
    // What the program drew, on the logical screen.
    const Surface& ScreenPixels() const { return m_screen; }
    // What the real screen shows.
    const Surface& ShownPixels() const { return m_mirrors ? m_screen : m_shown; }
    const ScreenView& View() const { return m_view; }
    CursorShape Cursor() const { return m_cursor; }
    const std::string& Title() const { return m_title; }
    // The icon given last: its width and 0xAARRGGBB pixels (none before the first).
    int IconWidth() const { return m_iconWidth; }
    const std::vector<std::uint32_t>& IconPixels() const { return m_icon; }
    // Writes the screen as a PNG (a path ending in ".png") or a 24-bit BMP;
    // false if the file cannot be written.
    bool WriteScreenshot(const std::string& path) const;

    SIZE ScreenSize() const override { return m_view.Logical(); }
    bool BeginFrame() override;
    void Show(const Surface& source, POINT origin, const RECT& area) override;
    void ShowBlack(const RECT& area) override;
    void Present(std::span<const RECT> changed) override;
    void Wait(std::optional<Millis> deadline, std::vector<InputEvent>& arrived) override;
    Millis Now() const override { return m_now; }
    void Beep() override { ++m_beeps; }
    void SetCursor(CursorShape shape) override { m_cursor = shape; }
    void SetTitle(const std::string& utf8) override { m_title = utf8; }
    void SetIcon(int width, int height, std::span<const std::uint32_t> argb) override;
    void SetClipboardText(const std::string& utf8) override { m_clipboard = utf8; }
    std::string GetClipboardText() const override { return m_clipboard; }

private:
    struct Delay {
        Millis remaining;
    };
    struct Resolution {
        SIZE screen;
    };
    using Step = std::variant<std::vector<InputEvent>, Delay, Resolution>;

    MemoryDisplay& Add(InputEvent event);
    void Advance(std::optional<Millis> deadline, bool poll, Millis limit);
    void End(std::vector<InputEvent>& arrived);
    void Deliver(std::vector<InputEvent>& events, std::vector<InputEvent>& arrived) const;
    // The part of a logical area on the logical screen, counted as shown.
    RECT Compose(const RECT& area);

    Surface m_screen;
    ScreenView m_view;
    // At scale 1 on a real screen of the logical size the logical screen is
    // what shows, until the real screen changes size: no second image to keep.
    bool m_mirrors;
    Surface m_shown;
    std::vector<std::uint32_t> m_scratch;
    bool m_lost = true;
    std::int64_t m_composed = 0;
    std::deque<Step> m_script;
    std::optional<Millis> m_endAt;
    Millis m_now = 0;
    bool m_ended = false;
    bool m_batching = false;
    int m_waitsAfterEnd = 0;
    int m_idlePolls = 0;
    int m_beeps = 0;
    int m_presents = 0;
    std::string m_clipboard;
    CursorShape m_cursor = CursorShape::Arrow;
    std::string m_title;
    int m_iconWidth = 0;
    std::vector<std::uint32_t> m_icon;
};

}  // namespace plat
