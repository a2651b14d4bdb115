// The display of tests: a screen in memory, a virtual clock and a script of
// input. Each time the window system waits, the display delivers the next
// scripted event (or batch of events), or lets virtual time pass up to the
// next due timer or the end of a scripted pause, or ends the run by
// delivering Quit. A run therefore takes milliseconds whatever virtual time
// it covers, and always goes the same way.
#pragma once

#include <deque>
#include <string>
#include <variant>

#include "platform/display/display.h"

namespace plat {

class MemoryDisplay final : public Display {
public:
    explicit MemoryDisplay(SIZE screen = {1024, 768});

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

    // How the run ends once the script is played: when the program next
    // waits (the default; polls let a millisecond pass, and after ten virtual
    // seconds of them the run ends too), or when the clock reaches this time.
    void EndAt(Millis time) { m_endAt = time; }

    bool ScriptDone() const { return m_script.empty(); }
    bool Ended() const { return m_ended; }
    int BeepCount() const { return m_beeps; }
    int PresentCount() const { return m_presents; }
    const Surface& ScreenPixels() const { return *m_screen; }
    // Writes the screen as a PNG (a path ending in ".png") or a 24-bit BMP;
    // false if the file cannot be written.
    bool WriteScreenshot(const std::string& path) const;

    std::shared_ptr<Surface> Screen() override { return m_screen; }
    void Present(std::span<const RECT> changed) override;
    std::vector<InputEvent> Wait(std::optional<Millis> deadline) override;
    Millis Now() const override { return m_now; }
    void Beep() override { ++m_beeps; }
    void SetClipboardText(const std::string& utf8) override { m_clipboard = utf8; }
    std::string GetClipboardText() const override { return m_clipboard; }

private:
    struct Delay {
        Millis remaining;
    };
    using Step = std::variant<std::vector<InputEvent>, Delay>;

    MemoryDisplay& Add(InputEvent event);
    void Advance(std::optional<Millis> deadline, bool poll, Millis limit);
    std::vector<InputEvent> End();

    std::shared_ptr<Surface> m_screen;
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
};

}  // namespace plat
