/*
 * Turns one SDL event at a time into the program's own InputEvent, or into nothing when the event
 * has no counterpart here. InputFromSdl picks the route by event type, and small helpers fill in
 * the fields that kind of input needs. The one piece of state is the caller's mouse point: motion
 * and recognised buttons write it, and the wheel reads it, so events have to come in their order
 * of arrival with the same point. Keys pass through VirtualKeyFromSdl, where 0 means no match and
 * the event is dropped.
 */
#include "platform/display/internal/sdl_input.h"

#include "platform/base/virtual_keys.h"

namespace plat {

namespace {

// Codes of keys that have no named constant in the window system.
constexpr UINT kVkNumpad0 = 0x60;
constexpr UINT kVkMultiply = 0x6A;
constexpr UINT kVkAdd = 0x6B;
constexpr UINT kVkSubtract = 0x6D;
constexpr UINT kVkDecimal = 0x6E;
constexpr UINT kVkDivide = 0x6F;
constexpr int kWheelStep = 120;

// The right Alt key is left out: on the French keyboards of a classroom it
// is AltGr, which types @, # or the euro sign, and SDL reports it as right
// Alt. Taken as Alt, what it types would become system input, typed nowhere.
struct KeyPair {
    SDL_Keycode sdl;
    UINT virtualKey;
};

// Searched from the top by VirtualKeyFromSdl after the letter, digit and function key ranges. Left
// and right Shift or Ctrl share one code, as do both Enter keys, so the receiver cannot tell which
// was pressed.
constexpr KeyPair kNamedKeys[] = {
    {SDLK_BACKSPACE, VK_BACK},   {SDLK_TAB, VK_TAB},           {SDLK_RETURN, VK_RETURN},
    {SDLK_KP_ENTER, VK_RETURN},  {SDLK_ESCAPE, VK_ESCAPE},     {SDLK_SPACE, VK_SPACE},
    {SDLK_PAGEUP, VK_PRIOR},     {SDLK_PAGEDOWN, VK_NEXT},     {SDLK_END, VK_END},
    {SDLK_HOME, VK_HOME},        {SDLK_LEFT, VK_LEFT},         {SDLK_UP, VK_UP},
    {SDLK_RIGHT, VK_RIGHT},      {SDLK_DOWN, VK_DOWN},         {SDLK_INSERT, VK_INSERT},
    {SDLK_DELETE, VK_DELETE},    {SDLK_LSHIFT, VK_SHIFT},      {SDLK_RSHIFT, VK_SHIFT},
    {SDLK_LCTRL, VK_CONTROL},    {SDLK_RCTRL, VK_CONTROL},     {SDLK_LALT, VK_MENU},
    {SDLK_KP_MULTIPLY, kVkMultiply}, {SDLK_KP_PLUS, kVkAdd},
    {SDLK_KP_MINUS, kVkSubtract}, {SDLK_KP_PERIOD, kVkDecimal}, {SDLK_KP_DIVIDE, kVkDivide},
};

// SDL numbers the keypad's digits 1 to 9 and then 0.
UINT KeypadDigit(SDL_Keycode key)
{
    if (key == SDLK_KP_0)
        return kVkNumpad0;
    // Keypad 5 is four past SDLK_KP_1, so it gives 0x60 + 1 + 4 = 0x65.
    if (key >= SDLK_KP_1 && key <= SDLK_KP_9)
        return kVkNumpad0 + 1 + UINT(key - SDLK_KP_1);
    // No keypad digit has the code 0, so the caller can test the result directly.
    return 0;
}

std::optional<MouseButton> ButtonFromSdl(Uint8 button)
{
    switch (button) {
    case SDL_BUTTON_LEFT:
        return MouseButton::Left;
    case SDL_BUTTON_RIGHT:
        return MouseButton::Right;
    case SDL_BUTTON_MIDDLE:
        return MouseButton::Middle;
    default:
        return std::nullopt;
    }
}

InputEvent Plain(InputKind kind)
{
    InputEvent input;
    input.kind = kind;
    return input;
}

std::optional<InputEvent> FromWindowEvent(const SDL_WindowEvent& event)
{
    switch (event.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Plain(InputKind::FocusGained);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        return Plain(InputKind::FocusLost);
    default:
        return std::nullopt;
    }
}

std::optional<InputEvent> FromButton(const SDL_MouseButtonEvent& event, POINT& mouse)
{
    const std::optional<MouseButton> button = ButtonFromSdl(event.button);
    // Leaving before the point is written means that an unrecognised button does not move the
    // remembered mouse position.
    if (!button)
        return std::nullopt;
    mouse = {event.x, event.y};
    InputEvent input = Plain(event.type == SDL_MOUSEBUTTONDOWN ? InputKind::ButtonDown : InputKind::ButtonUp);
    input.point = mouse;
    input.button = *button;
    return input;
}

std::optional<InputEvent> FromWheel(const SDL_MouseWheelEvent& event, POINT mouse)
{
    // SDL marks the wheel as flipped when its values are reversed; negating them restores the
    // usual sign. A flipped y of -2 becomes 2 steps, a delta of 240. A purely sideways scroll has
    // y at 0 and gives no input.
    const int steps = event.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.y : event.y;
    if (steps == 0)
        return std::nullopt;
    InputEvent input = Plain(InputKind::Wheel);
    input.point = mouse;
    input.wheelDelta = steps * kWheelStep;
    return input;
}

std::optional<InputEvent> FromKey(const SDL_KeyboardEvent& event)
{
    // Auto-repeat is not filtered: each repeated SDL_KEYDOWN gives another KeyDown.
    const UINT virtualKey = VirtualKeyFromSdl(event.keysym.sym);
    if (!virtualKey)
        return std::nullopt;
    InputEvent input = Plain(event.type == SDL_KEYDOWN ? InputKind::KeyDown : InputKind::KeyUp);
    input.virtualKey = virtualKey;
    return input;
}

}  // namespace

UINT VirtualKeyFromSdl(SDL_Keycode key)
{
    // SDL names letter keys by their lowercase character, virtual keys by the uppercase one:
    // SDLK_c gives 'A' + 2, which is 'C'.
    if (key >= SDLK_a && key <= SDLK_z)
        return UINT('A' + (key - SDLK_a));
    // Digits have the same value in both numberings, their ASCII code.
    if (key >= SDLK_0 && key <= SDLK_9)
        return UINT(key);
    if (key >= SDLK_F1 && key <= SDLK_F12)
        return VK_F1 + UINT(key - SDLK_F1);
    if (const UINT digit = KeypadDigit(key))
        return digit;
    for (const KeyPair& pair : kNamedKeys)
        if (pair.sdl == key)
            return pair.virtualKey;
    return 0;
}

std::optional<InputEvent> InputFromSdl(const SDL_Event& event, POINT& mouse)
{
    switch (event.type) {
    case SDL_QUIT:
        return Plain(InputKind::Quit);
    case SDL_WINDOWEVENT:
        return FromWindowEvent(event.window);
    case SDL_MOUSEMOTION: {
        mouse = {event.motion.x, event.motion.y};
        InputEvent input = Plain(InputKind::MouseMove);
        input.point = mouse;
        return input;
    }
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP:
        return FromButton(event.button, mouse);
    case SDL_MOUSEWHEEL:
        return FromWheel(event.wheel, mouse);
    case SDL_KEYDOWN:
    case SDL_KEYUP:
        return FromKey(event.key);
    // Typed characters arrive apart from the key events, as UTF-8, so one key press can yield both
    // a KeyDown and a Text.
    case SDL_TEXTINPUT: {
        InputEvent input = Plain(InputKind::Text);
        input.text = event.text.text;
        return input;
    }
    default:
        return std::nullopt;
    }
}

}  // namespace plat
