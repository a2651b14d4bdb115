// SDL's events as window-system input, the beep's tone, and opening the SDL
// display where there is none.
#include <gtest/gtest.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

#include "platform/display/internal/sdl_input.h"
#include "platform/display/memory_display.h"
#include "platform/display/sdl_beep.h"
#include "platform/display/sdl_display.h"
#include "platform/user/input.h"

namespace {

using plat::InputKind;
using plat::MouseButton;

// Each pair feeds one SDL key code through VirtualKeyFromSdl. An expected 0 means the key has no
// virtual key, as for Caps Lock. Several SDL keys may share one code: both Enter keys give
// VK_RETURN, and the right Shift gives the plain VK_SHIFT.
TEST(SdlKeys, MapToVirtualKeys)
{
    const struct {
        SDL_Keycode sdl;
        UINT virtualKey;
    } cases[] = {
        {SDLK_a, 'A'},          {SDLK_z, 'Z'},          {SDLK_0, '0'},          {SDLK_9, '9'},
        {SDLK_ESCAPE, VK_ESCAPE}, {SDLK_RETURN, VK_RETURN}, {SDLK_KP_ENTER, VK_RETURN}, {SDLK_BACKSPACE, VK_BACK},
        {SDLK_TAB, VK_TAB},     {SDLK_LEFT, VK_LEFT},   {SDLK_DOWN, VK_DOWN},   {SDLK_DELETE, VK_DELETE},
        {SDLK_HOME, VK_HOME},   {SDLK_PAGEDOWN, VK_NEXT}, {SDLK_RSHIFT, VK_SHIFT}, {SDLK_LCTRL, VK_CONTROL},
        {SDLK_F1, VK_F1},       {SDLK_F12, VK_F1 + 11}, {SDLK_KP_0, 0x60},      {SDLK_KP_1, 0x61},
        {SDLK_KP_9, 0x69},      {SDLK_KP_PLUS, 0x6B},   {SDLK_CAPSLOCK, 0},     {SDLK_UNKNOWN, 0},
        // Left Alt is Alt; right Alt is AltGr on the keyboards that type with it.
        {SDLK_LALT, VK_MENU},   {SDLK_RALT, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(plat::VirtualKeyFromSdl(c.sdl), c.virtualKey) << SDL_GetKeyName(c.sdl);
}

// SDL event structures begin with the type, so callers can fill in the key, button, wheel or
// window member afterwards and the type set here stays in place.
SDL_Event Event(Uint32 type)
{
    SDL_Event event{};
    event.type = type;
    return event;
}

SDL_Event Button(Uint32 type, Uint8 button, int x, int y)
{
    SDL_Event event = Event(type);
    event.button.button = button;
    event.button.x = x;
    event.button.y = y;
    return event;
}

// Window events share a single SDL type, and the code in window.event tells them apart. That is
// why a focus change must translate while a move, with the same outer type, must not.
SDL_Event Window(Uint8 what)
{
    SDL_Event event = Event(SDL_WINDOWEVENT);
    event.window.event = what;
    return event;
}

TEST(SdlEvents, MouseKeepsItsPositionForTheWheel)
{
    // One position is handed to all the calls below and must not be reset between them: the motion
    // writes it, and the wheel events, given no position here, read it back.
    POINT mouse{};
    SDL_Event motion = Event(SDL_MOUSEMOTION);
    motion.motion.x = 1200;
    motion.motion.y = 700;
    auto input = plat::InputFromSdl(motion, mouse);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->kind, InputKind::MouseMove);
    EXPECT_EQ(input->point.x, 1200);
    EXPECT_EQ(input->point.y, 700);

    SDL_Event wheel = Event(SDL_MOUSEWHEEL);
    wheel.wheel.y = -2;
    input = plat::InputFromSdl(wheel, mouse);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->kind, InputKind::Wheel);
    // One wheel step counts 120, so -2 steps give -240.
    EXPECT_EQ(input->wheelDelta, -240);
    EXPECT_EQ(input->point.x, 1200);
    EXPECT_EQ(input->point.y, 700);

    // A flipped wheel reports its steps with the opposite sign, so the same -2 now has to come out
    // as +240.
    wheel.wheel.direction = SDL_MOUSEWHEEL_FLIPPED;
    input = plat::InputFromSdl(wheel, mouse);
    ASSERT_TRUE(input);
    EXPECT_EQ(input->wheelDelta, 240);

    // A press updates the remembered position too, so a wheel turned after a click without any
    // motion would report the place of the click.
    input = plat::InputFromSdl(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_LEFT, 10, 20), mouse);
    ASSERT_TRUE(input);
    EXPECT_EQ(mouse.x, 10);
    EXPECT_EQ(mouse.y, 20);
}

TEST(SdlEvents, Translate)
{
    SDL_Event key = Event(SDL_KEYDOWN);
    key.key.keysym.sym = SDLK_ESCAPE;
    // The copy keeps the Escape key code, so the release differs from the press in its type alone.
    SDL_Event keyUp = key;
    keyUp.type = SDL_KEYUP;
    SDL_Event text = Event(SDL_TEXTINPUT);
    // Three letters take five bytes of UTF-8, which with the closing zero fit SDL's fixed text
    // array. The t can follow the escape directly because it is no hexadecimal digit; a letter
    // from a to f would be read as part of the escape.
    std::strcpy(text.text.text, "\xC3\xA9t\xC3\xA9");  // "été"
    const struct {
        const char* what;
        SDL_Event event;
        InputKind kind;
    } cases[] = {
        {"quit", Event(SDL_QUIT), InputKind::Quit},
        {"focus in", Window(SDL_WINDOWEVENT_FOCUS_GAINED), InputKind::FocusGained},
        {"focus out", Window(SDL_WINDOWEVENT_FOCUS_LOST), InputKind::FocusLost},
        {"key down", key, InputKind::KeyDown},
        {"key up", keyUp, InputKind::KeyUp},
        {"text", text, InputKind::Text},
        {"right press", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 4), InputKind::ButtonDown},
        {"middle release", Button(SDL_MOUSEBUTTONUP, SDL_BUTTON_MIDDLE, 3, 4), InputKind::ButtonUp},
    };
    for (const auto& c : cases) {
        POINT mouse{};
        const auto input = plat::InputFromSdl(c.event, mouse);
        // An assertion rather than an expectation: the next line dereferences the result, which
        // would be undefined on an empty one.
        ASSERT_TRUE(input) << c.what;
        EXPECT_EQ(input->kind, c.kind) << c.what;
    }
    POINT mouse{};
    // These lines dereference without a check because the loop above has already asserted that the
    // same events translate.
    EXPECT_EQ(plat::InputFromSdl(key, mouse)->virtualKey, VK_ESCAPE);
    EXPECT_EQ(plat::InputFromSdl(text, mouse)->text, "\xC3\xA9t\xC3\xA9");
    EXPECT_EQ(plat::InputFromSdl(Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_RIGHT, 3, 4), mouse)->button,
              MouseButton::Right);
}

TEST(SdlEvents, OthersAreLeftOut)
{
    // Caps Lock maps to virtual key 0, and such a key must give no input at all rather than a key
    // press with code 0.
    SDL_Event unknownKey = Event(SDL_KEYDOWN);
    unknownKey.key.keysym.sym = SDLK_CAPSLOCK;
    SDL_Event still = Event(SDL_MOUSEWHEEL);
    const struct {
        const char* what;
        SDL_Event event;
    } cases[] = {
        {"key without a code", unknownKey},
        {"fourth mouse button", Button(SDL_MOUSEBUTTONDOWN, SDL_BUTTON_X1, 0, 0)},
        {"wheel without steps", still},
        {"window moved", Window(SDL_WINDOWEVENT_MOVED)},
        {"keymap changed", Event(SDL_KEYMAPCHANGED)},
    };
    for (const auto& c : cases) {
        POINT mouse{};
        EXPECT_FALSE(plat::InputFromSdl(c.event, mouse)) << c.what;
    }
}

TEST(SdlBeep, ToneIsShortAndFadesAtBothEnds)
{
    const std::vector<float> tone = plat::BeepTone(44100, 880.0, 0.12);
    // 44100 samples a second for 0.12 s make 5292 samples.
    ASSERT_EQ(tone.size(), 5292u);
    EXPECT_EQ(tone.front(), 0.0f);
    EXPECT_NEAR(tone.back(), 0.0f, 1e-6);
    // Samples swing both ways around zero, so they are compared by magnitude, and the outer abs
    // turns a trough found as the largest into a positive peak.
    const float peak = std::abs(*std::max_element(tone.begin(), tone.end(), [](float a, float b) {
        return std::abs(a) < std::abs(b);
    }));
    EXPECT_GT(peak, 0.2f);
    EXPECT_LE(peak, 0.25f);
    // The first millisecond is well below the peak: no click.
    for (std::size_t i = 0; i < 44; ++i)
        EXPECT_LT(std::abs(tone[i]), peak / 4) << i;
}

TEST(SdlDisplay, OpeningWithoutADisplayFailsWithTheReason)
{
    // The values are copied into strings before the variables are removed, since the pointers from
    // getenv may not outlive that. Afterwards the pointers serve just to tell a variable that was
    // unset from one that was empty.
    const char* saved = std::getenv("DISPLAY");
    const std::string display = saved ? saved : "";
    const char* savedWayland = std::getenv("WAYLAND_DISPLAY");
    const std::string wayland = savedWayland ? savedWayland : "";
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    // Asked for a desktop driver by name, or left to pick one: without a
    // desktop both fail rather than run unseen on a fallback driver.
    for (const char* driver : {"x11", static_cast<const char*>(nullptr)}) {
        if (driver)
            setenv("SDL_VIDEODRIVER", driver, 1);
        else
            unsetenv("SDL_VIDEODRIVER");
        plat::DisplayError error;
        const auto opened = plat::SdlDisplay::Open("test", {}, error);
        // Expectations, not assertions: a failure here must not leave the test before the
        // environment is put back below.
        EXPECT_FALSE(opened) << (driver ? driver : "any driver");
        EXPECT_FALSE(error.message.empty());
    }
    unsetenv("SDL_VIDEODRIVER");
    // A variable that was unset at the start stays unset instead of coming back as an empty
    // string.
    if (saved)
        setenv("DISPLAY", display.c_str(), 1);
    if (savedWayland)
        setenv("WAYLAND_DISPLAY", wayland.c_str(), 1);
}

TEST(MemoryDisplay, KeepsItsOwnClipboard)
{
    plat::MemoryDisplay display;
    EXPECT_EQ(display.GetClipboardText(), "");
    // The last letter is two bytes of UTF-8, so the text must come back byte for byte, not just
    // its ASCII part.
    display.SetClipboardText("entre 20 et 200 \xC3\xA9");
    EXPECT_EQ(display.GetClipboardText(), "entre 20 et 200 \xC3\xA9");
}

}  // namespace
