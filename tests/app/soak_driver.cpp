#include "tests/app/soak_driver.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <random>
#include <sstream>
#include <string_view>
#include <utility>
#include <vector>

#include "app/simulation_app.h"
#include "backdrop/backdrop_wnd.h"
#include "catalogue/catalog_dialog.h"
#include "catalogue/title_tile.h"
#include "platform/afx/winapp.h"
#include "platform/base/handles.h"
#include "platform/display/memory_display.h"
#include "platform/session/session.h"
#include "platform/user/input.h"
#include "resources/resource.h"
#include "simulation/gas_dialog.h"
#include "tests/app/screen_script.h"
#include "tests/app/soak_heap.h"

namespace {

using plat::InputEvent;
using plat::InputKind;
using plat::Millis;
using plat::MouseButton;

constexpr SIZE kScreenSize{1024, 768};
constexpr int kTileCount = 15;
// How long the mouse rests on a tile before the tile shows its tip.
constexpr Millis kTipDelay = 550;
// Long enough for a pending count check (1 s) and the warning it may show (2 s) to be over.
constexpr Millis kCountQuiet = 3100;
// A run still going this long after its planned end has hung.
constexpr Millis kGiveUpAfter = 10 * 60 * 1000;
constexpr UINT kLetterA = 'A';

constexpr plat::HandleKind kKinds[] = {plat::HandleKind::Window, plat::HandleKind::DC,  plat::HandleKind::Bitmap,
                                       plat::HandleKind::Brush,  plat::HandleKind::Pen, plat::HandleKind::Font,
                                       plat::HandleKind::Icon};
constexpr const char* kKindNames[] = {"window", "dc", "bitmap", "brush", "pen", "font", "icon"};

SoakSample TakeSample()
{
    SoakSample sample;
    for (std::size_t i = 0; i < std::size(kKinds); ++i)
        sample.handles[i] = plat::LiveHandleCount(kKinds[i]);
    sample.heapBytes = HeapInUse();
    return sample;
}

// ---- Geometry -------------------------------------------------------------

struct Pt {
    int x = 0;
    int y = 0;
    bool operator==(const Pt&) const = default;
};

Pt operator+(Pt a, Pt b) { return {a.x + b.x, a.y + b.y}; }
Pt operator-(Pt a, Pt b) { return {a.x - b.x, a.y - b.y}; }

POINT ToPoint(Pt p) { return {p.x, p.y}; }

// Right and bottom excluded, as the window system hit-tests.
struct Box {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
    bool Contains(Pt p) const { return p.x >= left && p.x < right && p.y >= top && p.y < bottom; }
    Box Moved(Pt by) const { return {left + by.x, top + by.y, right + by.x, bottom + by.y}; }
    bool Empty() const { return right <= left || bottom <= top; }
};

Box WindowBox(HWND hwnd)
{
    RECT rc{};
    ::GetWindowRect(hwnd, &rc);
    return {rc.left, rc.top, rc.right, rc.bottom};
}

Box ClientBox(HWND hwnd)
{
    RECT rc{};
    ::GetClientRect(hwnd, &rc);
    POINT origin{0, 0};
    ::ClientToScreen(hwnd, &origin);
    return {origin.x, origin.y, origin.x + rc.right, origin.y + rc.bottom};
}

// ---- Randomness -----------------------------------------------------------

class Rng {
public:
    explicit Rng(std::uint64_t seed) : m_engine(seed) {}

    int Int(int lo, int hi) { return std::uniform_int_distribution<int>(lo, hi)(m_engine); }
    bool Chance(int percent) { return Int(0, 99) < percent; }
    // An index into weights, drawn in proportion to them.
    template <std::size_t N>
    std::size_t Weighted(const int (&weights)[N])
    {
        int total = 0;
        for (int w : weights)
            total += w;
        int r = Int(0, total - 1);
        std::size_t i = 0;
        while (r >= weights[i])
            r -= weights[i++];
        return i;
    }
    template <class T, std::size_t N>
    const T& Pick(const T (&items)[N])
    {
        return items[std::size_t(Int(0, int(N) - 1))];
    }
    Pt PointIn(const Box& box) { return {Int(box.left, box.right - 1), Int(box.top, box.bottom - 1)}; }

private:
    std::mt19937_64 m_engine;
};

// The seed of the run after the one with this seed.
std::uint64_t NextSeed(std::uint64_t seed)
{
    std::uint64_t z = seed + 0x9E3779B97F4A7C15ull;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    return z ^ (z >> 31);
}

// ---- What lies under the mouse --------------------------------------------

// What a left press at a point reaches.
enum class Spot {
    Nothing,   // the backdrop, which ignores the mouse
    Corner,    // the backdrop's corner button
    Surface,   // the screen's own background: drags the simulation, does nothing in the catalogue
    Count,     // the count box's text area
    Terminer,  // "&Terminer"
    Arrows,    // the speed arrows
    Absorb,    // a gauge or the count box's border: takes the press, does nothing
    Tile,
    Retour,
    Pane,       // the description pane's text area
    PaneFrame,  // its border and scroll bar
};

struct Hit {
    Spot spot = Spot::Nothing;
    int nTile = 0;
    bool operator==(const Hit&) const = default;
};

// A control's place relative to its screen's top-left corner.
struct Region {
    Box window;
    Box client;
    Spot inside;
    Spot frame;
    int nTile;
};

// Where a screen opens and where its controls lie; the same on every visit.
struct Layout {
    bool learned = false;
    Pt origin;
    Pt size;
    std::vector<Region> regions;
};

struct ControlSpot {
    int nID;
    Spot inside;
    Spot frame;
    int nTile;
};

std::vector<ControlSpot> ControlsOf(Screen screen)
{
    if (screen == Screen::Simulation)
        return {{IDC_COUNT, Spot::Count, Spot::Absorb, 0},
                {IDCANCEL, Spot::Terminer, Spot::Terminer, 0},
                {IDC_SPEED, Spot::Arrows, Spot::Arrows, 0},
                {IDC_PRESSURE, Spot::Absorb, Spot::Absorb, 0},
                {IDC_TEMPERATURE, Spot::Absorb, Spot::Absorb, 0}};
    std::vector<ControlSpot> controls;
    for (int k = 1; k <= kTileCount; ++k)
        controls.push_back({IDC_TILE_FIRST + k - 1, Spot::Tile, Spot::Tile, k});
    controls.push_back({IDC_RETOUR, Spot::Retour, Spot::Retour, 0});
    controls.push_back({IDC_DESCRIPTION, Spot::Pane, Spot::PaneFrame, 0});
    return controls;
}

Layout LearnLayout(Screen screen, HWND dialog)
{
    Layout layout;
    layout.learned = true;
    const Box box = WindowBox(dialog);
    layout.origin = {box.left, box.top};
    layout.size = {box.right - box.left, box.bottom - box.top};
    const Pt back{-box.left, -box.top};
    for (const ControlSpot& control : ControlsOf(screen)) {
        const HWND hwnd = ::GetDlgItem(dialog, control.nID);
        layout.regions.push_back(
            {WindowBox(hwnd).Moved(back), ClientBox(hwnd).Moved(back), control.inside, control.frame, control.nTile});
    }
    return layout;
}

// ---- The model of the program's input -------------------------------------

enum class Focus { Count, Terminer, Corner, Retour, Pane, Other };
// A push button held down, by the mouse (drawn pushed while the mouse is
// over it) or by Space.
enum class Held { None, Terminer, Corner, Retour };

// What takes the focus: its control (the corner button is the backdrop's),
// the spot a press gives it to, the push button it is, and where Tab goes from it.
struct Focusable {
    Focus focus;
    int nID;
    Spot spot;
    Held button;
    Focus tab;
    const char* name;
};

constexpr Focusable kFocusables[] = {
    {Focus::Count, IDC_COUNT, Spot::Count, Held::None, Focus::Terminer, "the count box"},
    {Focus::Terminer, IDCANCEL, Spot::Terminer, Held::Terminer, Focus::Count, "Terminer"},
    {Focus::Corner, 0, Spot::Corner, Held::Corner, Focus::Corner, "the corner button"},
    {Focus::Retour, IDC_RETOUR, Spot::Retour, Held::Retour, Focus::Pane, "Retour"},
    {Focus::Pane, IDC_DESCRIPTION, Spot::Pane, Held::None, Focus::Retour, "the pane"},
};

const Focusable* FocusableAt(Spot spot)
{
    for (const Focusable& focusable : kFocusables)
        if (focusable.spot == spot)
            return &focusable;
    return nullptr;
}

const Focusable* FocusableOf(Focus focus)
{
    for (const Focusable& focusable : kFocusables)
        if (focusable.focus == focus)
            return &focusable;
    return nullptr;
}

Held ButtonOf(Focus focus)
{
    const Focusable* focusable = FocusableOf(focus);
    return focusable ? focusable->button : Held::None;
}

const char* NameOf(Focus focus)
{
    const Focusable* focusable = FocusableOf(focus);
    return focusable ? focusable->name : "another window";
}

const char* NameOf(Screen screen) { return screen == Screen::Simulation ? "the simulation" : "the catalogue"; }

// What the program shows and where its input goes; the soak may hold two
// of these when it cannot tell whether a timer ran just before its input.
struct World {
    Screen screen = Screen::Simulation;
    Pt origin;
    Focus focus = Focus::Count;
    Held mouseHeld = Held::None;
    Held spaceHeld = Held::None;
    int nTip = 0;  // the tile whose tip shows, or 0
    bool operator==(const World&) const = default;
};

// What the user's hands hold, which is the same in every world.
struct Hands {
    Pt pointer;
    bool left = false;
    bool right = false;
    bool middle = false;
    Spot leftOn = Spot::Nothing;  // where the left button went down
    bool dragging = false;
    Pt dragStart;
    Pt dragOrigin;
    bool alt = false;
    bool control = false;
    // When each tile's tip is due, for the tiles whose wait is running.
    std::array<std::optional<Millis>, kTileCount + 1> tipDue{};
    bool operator==(const Hands&) const = default;
};

// What a unit of input did, the same in every world or it is not sent.
struct Outcome {
    int toCatalogue = 0;
    int toSimulation = 0;
    bool ended = false;
    bool operator==(const Outcome&) const = default;
};

enum class Allow { Nothing, Switch, End };

// How the window system hands a mouse event on: as a message of a window's
// client area (which ends a tip), as another one or none, or the soak cannot tell.
enum class Route { Client, Other, Unknown };

class Model {
public:
    Model(const std::array<Layout, 2>& layouts, const Box& corner) : m_layouts(layouts), m_corner(corner) {}

    std::vector<World> worlds;
    Hands hands;
    Millis now = 0;

    const Layout& LayoutOf(Screen screen) const { return m_layouts[std::size_t(screen)]; }
    const World& Any() const { return worlds.front(); }

    World Fresh(Screen screen) const
    {
        World world;
        world.screen = screen;
        world.origin = LayoutOf(screen).origin;
        world.focus = screen == Screen::Simulation ? Focus::Count : Focus::Retour;
        return world;
    }

    Hit HitAt(const World& world, Pt p) const
    {
        if (DialogBox(world).Contains(p)) {
            const Pt rel = p - world.origin;
            for (const Region& region : LayoutOf(world.screen).regions)
                if (region.window.Contains(rel))
                    return {region.client.Contains(rel) ? region.inside : region.frame, region.nTile};
            return {Spot::Surface, 0};
        }
        if (m_corner.Contains(p))
            return {Spot::Corner, 0};
        return {Spot::Nothing, 0};
    }

    // The box of a control on the world's screen, in screen coordinates.
    Box BoxOf(const World& world, Spot spot, int nTile = 0, bool client = true) const
    {
        if (spot == Spot::Corner)
            return m_corner;
        for (const Region& region : LayoutOf(world.screen).regions)
            if (region.inside == spot && region.nTile == nTile)
                return (client ? region.client : region.window).Moved(world.origin);
        return {};
    }

    Box DialogBox(const World& world) const
    {
        const Layout& layout = LayoutOf(world.screen);
        return {world.origin.x, world.origin.y, world.origin.x + layout.size.x, world.origin.y + layout.size.y};
    }

    bool OverButton(const World& world, Held button, Pt p) const
    {
        switch (button) {
        case Held::Terminer:
            return BoxOf(world, Spot::Terminer).Contains(p);
        case Held::Corner:
            return m_corner.Contains(p);
        case Held::Retour:
            return BoxOf(world, Spot::Retour).Contains(p);
        default:
            return false;
        }
    }

    // Sends the unit through every world; commits it when all agree on what it
    // does and that is allowed.
    std::optional<Outcome> Offer(const std::vector<InputEvent>& unit, Allow allow)
    {
        std::optional<Outcome> agreed;
        std::optional<Hands> agreedHands;
        std::vector<World> after;
        for (const World& start : worlds) {
            World world = start;
            Hands h = hands;
            Outcome outcome;
            for (const InputEvent& event : unit) {
                if (outcome.ended)
                    break;
                if (!LayoutOf(world.screen).learned)
                    return std::nullopt;
                const Screen before = world.screen;
                const std::optional<bool> ended = Apply(world, h, event);
                if (!ended)
                    return std::nullopt;
                if (world.screen != before)
                    ++(world.screen == Screen::Simulation ? outcome.toSimulation : outcome.toCatalogue);
                outcome.ended = *ended;
            }
            if ((agreed && *agreed != outcome) || (agreedHands && *agreedHands != h))
                return std::nullopt;
            agreed = outcome;
            agreedHands = h;
            if (std::find(after.begin(), after.end(), world) == after.end())
                after.push_back(world);
        }
        const bool switches = agreed->toCatalogue + agreed->toSimulation > 0;
        if ((agreed->ended && allow != Allow::End) || (switches && allow == Allow::Nothing))
            return std::nullopt;
        worlds = std::move(after);
        hands = *agreedHands;
        return agreed;
    }

private:
    // Whether the left button's press may still hold the mouse captured.
    enum class Capture { No, Yes, Maybe };

    Capture CaptureOf(const World& world, const Hands& h) const
    {
        if (!h.left)
            return Capture::No;
        switch (h.leftOn) {
        case Spot::Count:
        case Spot::Arrows:
            return Capture::Yes;
        case Spot::Terminer:
        case Spot::Corner:
        case Spot::Retour:
            return world.mouseHeld != Held::None ? Capture::Yes : Capture::No;
        case Spot::Pane:
            return world.focus == Focus::Pane ? Capture::Yes : Capture::Maybe;
        case Spot::PaneFrame:
            return Capture::Maybe;
        default:
            return Capture::No;
        }
    }

    // The backdrop swallows the mouse; frames, the scroll bar and the
    // simulation's background (its caption) take it outside their client areas.
    static Route RouteOfHit(const World& world, Spot spot)
    {
        switch (spot) {
        case Spot::Nothing:
        case Spot::PaneFrame:
            return Route::Other;
        case Spot::Surface:
            return world.screen == Screen::Simulation ? Route::Other : Route::Client;
        default:
            return Route::Client;
        }
    }

    Route RouteOf(const World& world, const Hands& h, Pt p) const
    {
        const Route byHit = RouteOfHit(world, HitAt(world, p).spot);
        switch (CaptureOf(world, h)) {
        case Capture::Yes:
            return Route::Client;
        case Capture::Maybe:
            return byHit == Route::Client ? Route::Client : Route::Unknown;
        default:
            return byHit;
        }
    }

    void Switch(World& world, Hands& h) const
    {
        world = Fresh(world.screen == Screen::Simulation ? Screen::Catalogue : Screen::Simulation);
        h.dragging = false;
        h.leftOn = Spot::Nothing;
        h.tipDue = {};
    }

    // A button's click: Terminer ends the program, the others switch screens.
    // True when it ends the program.
    bool Click(World& world, Hands& h, Held button) const
    {
        if (button == Held::Terminer)
            return true;
        Switch(world, h);
        return false;
    }

    // The focus moves; a button that loses it lets go of its press.
    static void MoveFocus(World& world, Focus focus)
    {
        if (world.focus == focus)
            return;
        world.focus = focus;
        world.mouseHeld = Held::None;
        world.spaceHeld = Held::None;
    }

    static bool InDialog(Focus focus) { return focus != Focus::Corner && focus != Focus::Other; }

    // Applies one event; true when it ends the program, nothing when the soak cannot tell what it does.
    std::optional<bool> Apply(World& world, Hands& h, const InputEvent& event) const
    {
        const Pt p{event.point.x, event.point.y};
        switch (event.kind) {
        case InputKind::MouseMove:
            return Move(world, h, p);
        case InputKind::ButtonDown:
        case InputKind::ButtonUp: {
            const bool down = event.kind == InputKind::ButtonDown;
            h.pointer = p;
            // The other buttons do nothing anywhere in the program.
            if (event.button != MouseButton::Left) {
                (event.button == MouseButton::Right ? h.right : h.middle) = down;
                return false;
            }
            return down ? Press(world, h, p) : Release(world, h, p);
        }
        case InputKind::KeyDown:
            Hold(h, event.virtualKey, true);
            return SystemKeys(h) ? false : KeyDown(world, event.virtualKey);
        case InputKind::KeyUp: {
            const bool system = SystemKeys(h);
            Hold(h, event.virtualKey, false);
            return system ? false : KeyUp(world, h, event.virtualKey);
        }
        case InputKind::Text:
            return Typed(world, h, event.text);
        case InputKind::FocusLost:
            h.dragging = false;
            return false;
        case InputKind::Wheel:
            h.pointer = p;
            return false;
        default:
            return false;
        }
    }

    std::optional<bool> Move(World& world, Hands& h, Pt p) const
    {
        h.pointer = p;
        if (h.dragging) {
            world.origin = h.dragOrigin + (p - h.dragStart);
            return false;
        }
        const Route route = RouteOf(world, h, p);
        const Hit hit = HitAt(world, p);
        if (route == Route::Unknown)
            return std::nullopt;
        // The tip stays while the mouse is over its tile; a move elsewhere that reaches a window ends it.
        if (world.nTip && route == Route::Client && hit != Hit{Spot::Tile, world.nTip})
            world.nTip = 0;
        // Over a tile, the mouse restarts its tip's wait unless a capture takes the move.
        if (hit.spot == Spot::Tile) {
            const Capture capture = CaptureOf(world, h);
            if (capture == Capture::Maybe)
                return std::nullopt;
            if (capture == Capture::No)
                h.tipDue[std::size_t(hit.nTile)] = now + kTipDelay;
        }
        return false;
    }

    std::optional<bool> Press(World& world, Hands& h, Pt p) const
    {
        const Hit hit = HitAt(world, p);
        if (world.nTip && RouteOfHit(world, hit.spot) == Route::Client)
            world.nTip = 0;
        h.left = true;
        h.leftOn = hit.spot;
        // The boxes, the pane and the push buttons take the focus; a push button is held down.
        if (const Focusable* focusable = FocusableAt(hit.spot)) {
            MoveFocus(world, focusable->focus);
            world.mouseHeld = focusable->button;
            return false;
        }
        switch (hit.spot) {
        case Spot::Tile:
            h.tipDue[std::size_t(hit.nTile)].reset();
            break;
        case Spot::Surface:
            if (world.screen == Screen::Simulation) {
                h.dragging = true;
                h.dragStart = p;
                h.dragOrigin = world.origin;
            }
            break;
        default:
            break;
        }
        return false;
    }

    std::optional<bool> Release(World& world, Hands& h, Pt p) const
    {
        if (h.dragging) {
            h.dragging = false;
            h.left = false;
            return false;
        }
        const Route route = RouteOf(world, h, p);
        if (route == Route::Unknown && world.nTip)
            return std::nullopt;
        if (world.nTip && route == Route::Client)
            world.nTip = 0;
        h.left = false;
        const Held held = world.mouseHeld;
        world.mouseHeld = Held::None;
        if (held != Held::None && OverButton(world, held, p))
            return Click(world, h, held);
        return false;
    }

    static void Hold(Hands& h, UINT vk, bool down)
    {
        if (vk == VK_MENU)
            h.alt = down;
        else if (vk == VK_CONTROL)
            h.control = down;
    }

    // With Alt held (and no Ctrl, which would make it AltGr) keys are the
    // system's: no dialog key, no Space for a button.
    static bool SystemKeys(const Hands& h) { return h.alt && !h.control; }

    // Typed text ends the simulation at its first 't' or 'T', the mnemonic of
    // "&Terminer": with Alt from anywhere in the dialog, without it while
    // Terminer has the focus. Nothing else typed ends a screen.
    std::optional<bool> Typed(const World& world, const Hands& h, const std::string& text) const
    {
        if (world.screen != Screen::Simulation || world.nTip || text.find_first_of("tT") == std::string::npos)
            return false;
        if (!SystemKeys(h))
            return world.focus == Focus::Terminer;
        if (world.focus == Focus::Other)
            return std::nullopt;
        return InDialog(world.focus);
    }

    std::optional<bool> KeyDown(World& world, UINT vk) const
    {
        if (world.nTip) {
            // The tip's loop hands keys straight to the focus, with no dialog keys;
            // a button clicked by Space there ends its screen only once the tip goes.
            if (vk == VK_SPACE && ButtonOf(world.focus) != Held::None && world.mouseHeld == Held::None)
                return std::nullopt;
            return false;
        }
        const bool sim = world.screen == Screen::Simulation;
        switch (vk) {
        case VK_ESCAPE:
            if (world.focus == Focus::Other)
                return std::nullopt;
            return InDialog(world.focus);
        case VK_RETURN:
            if (world.focus == Focus::Other)
                return std::nullopt;
            // In the simulation Enter only checks the count; in the catalogue it is OK.
            return !sim && InDialog(world.focus);
        case VK_TAB:
            // Each screen has two tab stops; the corner button keeps Tab to itself.
            if (const Focusable* focusable = FocusableOf(world.focus)) {
                MoveFocus(world, focusable->tab);
                return false;
            }
            return std::nullopt;
        case VK_SPACE:
            if (const Held button = ButtonOf(world.focus); button != Held::None && world.mouseHeld != button)
                world.spaceHeld = button;
            return false;
        default:
            return false;
        }
    }

    std::optional<bool> KeyUp(World& world, Hands& h, UINT vk) const
    {
        if (vk != VK_SPACE || world.spaceHeld == Held::None)
            return false;
        const Held held = world.spaceHeld;
        world.spaceHeld = Held::None;
        if (ButtonOf(world.focus) != held)
            return false;
        return Click(world, h, held);
    }

    const std::array<Layout, 2>& m_layouts;
    const Box& m_corner;
};

// ---- Input events ---------------------------------------------------------

// The events name their text, empty for all but typing, so that no field is left to chance.
InputEvent MouseEvent(InputKind kind, Pt p, MouseButton button = MouseButton::Left)
{
    return {.kind = kind, .point = ToPoint(p), .button = button, .text = {}};
}

InputEvent WheelEvent(Pt p, int delta)
{
    return {.kind = InputKind::Wheel, .point = ToPoint(p), .wheelDelta = delta, .text = {}};
}

InputEvent KeyEvent(InputKind kind, UINT vk) { return {.kind = kind, .virtualKey = vk, .text = {}}; }

InputEvent TextEvent(std::string utf8) { return {.kind = InputKind::Text, .text = std::move(utf8)}; }

InputEvent PlainEvent(InputKind kind) { return {.kind = kind, .text = {}}; }

std::string Describe(const InputEvent& event)
{
    std::ostringstream out;
    switch (event.kind) {
    case InputKind::MouseMove:
        out << "move " << event.point.x << ',' << event.point.y;
        break;
    case InputKind::ButtonDown:
    case InputKind::ButtonUp:
        out << (event.kind == InputKind::ButtonDown ? "down" : "up") << int(event.button) << ' ' << event.point.x << ','
            << event.point.y;
        break;
    case InputKind::Wheel:
        out << "wheel " << event.wheelDelta;
        break;
    case InputKind::KeyDown:
    case InputKind::KeyUp:
        out << (event.kind == InputKind::KeyDown ? "kdown " : "kup ") << event.virtualKey;
        break;
    case InputKind::Text:
        out << "text " << event.text.size();
        break;
    default:
        out << "focus " << (event.kind == InputKind::FocusGained ? "gained" : "lost");
        break;
    }
    return out.str();
}

void Script(plat::MemoryDisplay& display, const InputEvent& event)
{
    const POINT p = event.point;
    switch (event.kind) {
    case InputKind::MouseMove:
        display.MoveMouse(p);
        break;
    case InputKind::ButtonDown:
        display.Press(p, event.button);
        break;
    case InputKind::ButtonUp:
        display.Release(p, event.button);
        break;
    case InputKind::Wheel:
        display.Wheel(p, event.wheelDelta);
        break;
    case InputKind::KeyDown:
        display.KeyDown(event.virtualKey);
        break;
    case InputKind::KeyUp:
        display.KeyUp(event.virtualKey);
        break;
    case InputKind::Text:
        display.Type(event.text);
        break;
    case InputKind::FocusLost:
        display.LoseFocus();
        break;
    case InputKind::FocusGained:
        display.GainFocus();
        break;
    case InputKind::Quit:
        break;
    }
}

// ---- Counts typed into the count box --------------------------------------

// The number a count text starts with, as the count check reads it; beyond
// the accepted range its exact value does not matter.
long long CountOf(std::string_view text)
{
    std::size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || (text[i] >= '\t' && text[i] <= '\r')))
        ++i;
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-'))
        negative = text[i++] == '-';
    long long n = 0;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        n = std::min(n * 10 + (text[i] - '0'), 1000000LL);
    return negative ? -n : n;
}

// A piece of text as typed (UTF-8) and as the count box holds it (code page 1252).
struct Typed {
    std::string utf8;
    std::string cp1252;
    void Add(std::string_view u, std::string_view c)
    {
        utf8 += u;
        cp1252 += c;
    }
};

constexpr std::pair<const char*, const char*> kAccents[] = {
    {"\xC3\xA9", "\xE9"}, {"\xC3\xA0", "\xE0"}, {"\xC3\xA7", "\xE7"},     {"\xC3\xB4", "\xF4"},
    {"\xC3\xAF", "\xEF"}, {"\xC5\x93", "\x9C"}, {"\xE2\x82\xAC", "\x80"}, {"\xC3\x89", "\xC9"},
};

// Characters outside code page 1252, which the window system types as '?'.
constexpr const char* kForeign[] = {"\xC5\x91", "\xCE\xA9", "\xE4\xB8\xAD", "\xF0\x9F\x98\x80"};

// Text that ends the simulation typed while Terminer has the focus: its
// letter in either case, after others that are no mnemonic.
constexpr const char* kTerminerTyped[] = {"t", "T", "xt", "\xC3\xA9T"};

// ---- One run of the program -----------------------------------------------

// What the soak learns of the screens on their first visit, and its figures.
struct SoakState {
    const SoakOptions& options;
    SoakFigures& figures;
    std::array<Layout, 2> layouts;
    Box corner;
};

const void* HeadOf(const CPtrList& list) { return list.IsEmpty() ? nullptr : list.GetHead(); }

class SoakRun {
public:
    // The run lasts at most the longest run and at least a quarter of that, as its seed says.
    SoakRun(SoakState& soak, std::uint64_t seed)
        : m_soak(soak),
          m_seed(seed),
          m_rng(seed),
          m_plannedEnd(Millis(m_rng.Int(int(soak.options.longestRun / 4), int(soak.options.longestRun)))),
          m_model(soak.layouts, soak.corner)
    {
        m_display.EndAt(m_plannedEnd + kGiveUpAfter);
        m_script.Then([this] {
            Step();
            return false;
        });
    }
    ~SoakRun()
    {
        delete g_pBackdrop;
        g_pBackdrop = nullptr;
    }
    SoakRun(const SoakRun&) = delete;
    SoakRun& operator=(const SoakRun&) = delete;

    // Runs the program to its end, which must be the one the soak told it.
    void Run()
    {
        const int nExit = AfxWinMain();
        SoakFigures& figures = m_soak.figures;
        figures.virtualTime += m_display.Now();
        ++figures.runs;
        if (m_failed)
            return;
        if (m_display.Ended())
            Fail(m_endSent ? "the program did not end by itself after it was told to"
                           : "the program stopped running the soak's timer");
        else if (!m_endSent)
            Fail("the program ended although no input told it to");
        else if (nExit != 0)
            Fail("the program ended with " + std::to_string(nExit) + ", not 0");
        else if (plat::LiveHandleCount(plat::HandleKind::Window) != m_nWindowsBefore + 1)
            Fail("windows of the program are left after its end");
    }

private:
    enum class Probe { None, CountQuiet, CountHalfway, CountDone, Speed, Tile, TripOut, TripBack };

    // ---- Failures ----

    bool Fail(const std::string& what)
    {
        if (m_failed)
            return false;
        m_failed = true;
        std::ostringstream out;
        out << "soak run with seed " << m_seed << ", burst " << m_nBursts << " at " << m_display.Now()
            << " ms of virtual time: " << what;
        m_soak.figures.failure = out.str();
        m_soak.figures.failingSeed = m_seed;
        // The display ends the run at its next wait.
        m_display.EndAt(m_display.Now());
        return false;
    }

    // ---- The live program ----

    static CGasDialog* Gas() { return dynamic_cast<CGasDialog*>(CScreenScript::Current(Screen::Simulation)); }
    static CDialog* Catalogue() { return CScreenScript::Current(Screen::Catalogue); }

    static CTitleTile* TileOf(CDialog& catalogue, int k)
    {
        return dynamic_cast<CTitleTile*>(
            CWnd::FromHandlePermanent(::GetDlgItem(catalogue.m_hWnd, IDC_TILE_FIRST + k - 1)));
    }

    // Which of the focusable controls the window is, if any.
    static const Focusable* FocusableWindow(CDialog& dialog, HWND hwnd)
    {
        for (const Focusable& focusable : kFocusables) {
            const HWND control =
                focusable.nID ? ::GetDlgItem(dialog.m_hWnd, focusable.nID) : g_pBackdrop->m_btnSwitch.m_hWnd;
            if (hwnd && control == hwnd)
                return &focusable;
        }
        return nullptr;
    }

    static Focus LiveFocus(CDialog& dialog)
    {
        const Focusable* focusable = FocusableWindow(dialog, ::GetFocus());
        return focusable ? focusable->focus : Focus::Other;
    }

    // The push button that holds the mouse captured, if one does.
    static Held LiveHeld(CDialog& dialog)
    {
        const Focusable* focusable = FocusableWindow(dialog, ::GetCapture());
        return focusable ? focusable->button : Held::None;
    }

    static int LiveTip(CDialog& catalogue)
    {
        for (int k = 1; k <= kTileCount; ++k)
            if (const CTitleTile* pTile = TileOf(catalogue, k); pTile && pTile->m_wndTip.m_hWnd)
                return k;
        return 0;
    }

    // What the window system finds at a point, told as the model tells it.
    Hit LiveHit(CDialog& dialog, Pt p) const
    {
        const HWND hwnd = ::WindowFromPoint(ToPoint(p));
        if (!hwnd || hwnd == g_pBackdrop->m_hWnd)
            return {Spot::Nothing, 0};
        if (hwnd == g_pBackdrop->m_btnSwitch.m_hWnd)
            return {Spot::Corner, 0};
        if (hwnd == dialog.m_hWnd)
            return {Spot::Surface, 0};
        const Screen screen = Gas() ? Screen::Simulation : Screen::Catalogue;
        for (const ControlSpot& control : ControlsOf(screen))
            if (::GetDlgItem(dialog.m_hWnd, control.nID) == hwnd)
                return {ClientBox(hwnd).Contains(p) ? control.inside : control.frame, control.nTile};
        return {Spot::Absorb, -1};
    }

    // ---- Each step: check what the last burst did, then send the next ----

    void Step()
    {
        if (m_failed)
            return;
        if (m_endSent) {
            Fail("the program is still running after it was told to end");
            return;
        }
        // Taken before the soak does anything of its own in this step; the
        // script's record of the screens shown grows with every visit and is not the program's.
        SoakSample sample = TakeSample();
        sample.heapBytes -= m_script.Visits().capacity() * sizeof(Screen);
        const Millis now = m_display.Now();
        CGasDialog* const pGas = Gas();
        CDialog* const pDialog = pGas ? static_cast<CDialog*>(pGas) : Catalogue();
        if (!pDialog || !pDialog->m_hWnd) {
            Fail("no screen is up");
            return;
        }
        const Screen screen = pGas ? Screen::Simulation : Screen::Catalogue;
        if (m_soak.corner.Empty())
            m_soak.corner = WindowBox(g_pBackdrop->m_btnSwitch.m_hWnd);
        Layout& layout = m_soak.layouts[std::size_t(screen)];
        if (!layout.learned) {
            layout = LearnLayout(screen, pDialog->m_hWnd);
            for (World& world : m_model.worlds)
                world.origin = layout.origin;
        }
        m_model.now = now;
        // A round trip compared with the one before leaves the screens as they were, so no points are tried then.
        const bool tripping = m_probe == Probe::TripOut || m_probe == Probe::TripBack;
        if (!Sync(*pDialog, screen, now) || !CheckProbe(*pDialog, sample) || (!tripping && !CheckPoints(*pDialog)))
            return;
        const bool fresh = m_sampleNow;
        m_sampleNow = false;
        if (fresh && !Sample(sample))
            return;
        if (m_bTrace) {
            std::printf("step %llu at %llu, pointer %d,%d left %d drag %d:", static_cast<unsigned long long>(m_nBursts),
                        static_cast<unsigned long long>(now), m_model.hands.pointer.x, m_model.hands.pointer.y,
                        int(m_model.hands.left), int(m_model.hands.dragging));
            for (const World& w : m_model.worlds)
                std::printf(" {%s at %d,%d focus %s held %d tip %d}", NameOf(w.screen), w.origin.x, w.origin.y,
                            NameOf(w.focus), int(w.mouseHeld), w.nTip);
            std::printf("\n");
        }
        m_lastStep = now;
        m_lastPresents = m_display.PresentCount();
        ++m_nBursts;
        ++m_soak.figures.bursts;
        if (!ContinueProbe(*pDialog, fresh))
            Burst();
    }

    // Compares the program with what the model expects after the last burst
    // and the pause that followed it, then takes the program's state as the
    // worlds the next burst starts from.
    bool Sync(CDialog& dialog, Screen screen, Millis now)
    {
        const bool sim = screen == Screen::Simulation;
        const Box box = WindowBox(dialog.m_hWnd);
        const Pt origin{box.left, box.top};
        const Focus focus = LiveFocus(dialog);
        const Held held = LiveHeld(dialog);
        const int nTip = sim ? 0 : LiveTip(dialog);
        if (m_started) {
            const World& expected = m_model.Any();
            if (screen != expected.screen)
                return Fail(std::string(NameOf(screen)) + " is up where " + NameOf(expected.screen) + " should be");
            if (m_script.Visits().size() != m_switches + 1)
                return Fail(std::to_string(m_script.Visits().size()) + " screens opened where " +
                            std::to_string(m_switches + 1) + " should have");
            if (origin != expected.origin)
                return Fail(std::string(NameOf(screen)) + " lies at (" + std::to_string(origin.x) + ", " +
                            std::to_string(origin.y) + "), not at (" + std::to_string(expected.origin.x) + ", " +
                            std::to_string(expected.origin.y) + ")");
            const auto inSomeWorld = [&](auto&& holds) {
                return std::any_of(m_model.worlds.begin(), m_model.worlds.end(), holds);
            };
            // The count check, which may have run in the pause, takes the focus
            // to the count box, and with it any press of a button.
            const bool checked = sim && focus == Focus::Count;
            if (!checked && !inSomeWorld([&](const World& w) { return w.focus == focus; }))
                return Fail(std::string("the focus is on ") + NameOf(focus) + ", not on " + NameOf(expected.focus));
            if (!(checked && held == Held::None) && !inSomeWorld([&](const World& w) { return w.mouseHeld == held; }))
                return Fail("a push button is held down, or let go, untold");
            if (!m_model.hands.left && ::GetCapture())
                return Fail("the mouse stays captured with no button down");
            if (!sim && !CheckTip(nTip, now))
                return false;
            // Its tick redraws the gas every 55 ms.
            if (sim && m_lastScreen == Screen::Simulation && now >= m_lastStep + 200 &&
                m_display.PresentCount() == m_lastPresents)
                return Fail("the simulation drew nothing for " + std::to_string(now - m_lastStep) + " ms");
        }
        m_started = true;
        m_lastScreen = screen;
        World world;
        world.screen = screen;
        world.origin = origin;
        world.focus = focus;
        world.mouseHeld = m_model.hands.left ? held : Held::None;
        world.nTip = nTip;
        if (!sim)
            for (int k = 1; k <= kTileCount; ++k) {
                std::optional<Millis>& due = m_model.hands.tipDue[std::size_t(k)];
                if (!due || *due > now)
                    continue;
                // Due now and not shown yet: it shows before the next input arrives.
                if (!world.nTip && m_model.BoxOf(world, Spot::Tile, k, false).Contains(m_model.hands.pointer))
                    world.nTip = k;
                due.reset();
            }
        m_model.worlds = {world};
        m_bStartedSplit = false;
        // A count check still pending may run just before the next input and take the focus.
        if (sim && Gas()->m_nCountTimer != 0) {
            World checked = world;
            checked.focus = Focus::Count;
            if (checked.focus != world.focus)
                checked.mouseHeld = Held::None;
            if (checked != world) {
                m_model.worlds.push_back(checked);
                m_bStartedSplit = true;
            }
        }
        return true;
    }

    // A tip shows once the mouse rests on its tile, and only until input ends it.
    bool CheckTip(int nLiveTip, Millis now)
    {
        const Pt pointer = m_model.hands.pointer;
        const World& expected = m_model.Any();
        for (int k = 1; k <= kTileCount; ++k) {
            const std::optional<Millis>& due = m_model.hands.tipDue[std::size_t(k)];
            const bool over = m_model.BoxOf(expected, Spot::Tile, k, false).Contains(pointer);
            const auto showing = [k](const World& w) { return w.nTip == k; };
            const bool mayShow =
                std::any_of(m_model.worlds.begin(), m_model.worlds.end(), showing) || (due && *due <= now && over);
            const bool mustShow =
                std::all_of(m_model.worlds.begin(), m_model.worlds.end(), showing) || (due && *due < now && over);
            if (nLiveTip == k && !mayShow)
                return Fail("tile " + std::to_string(k) + " shows its tip untold");
            if (nLiveTip != k && mustShow)
                return Fail("tile " + std::to_string(k) + " shows no tip although the mouse rests on it");
        }
        return true;
    }

    // The model's picture of the screen against the window system's, at the
    // mouse and at a few other points.
    bool CheckPoints(CDialog& dialog)
    {
        std::vector<Pt> points{m_model.hands.pointer};
        for (int i = 0; i < 2; ++i)
            points.push_back(m_rng.PointIn({0, 0, kScreenSize.cx, kScreenSize.cy}));
        for (const Pt p : points) {
            const Hit model = m_model.HitAt(m_model.Any(), p);
            const Hit live = LiveHit(dialog, p);
            if (model != live)
                return Fail("at (" + std::to_string(p.x) + ", " + std::to_string(p.y) + ") the mouse reaches spot " +
                            std::to_string(int(live.spot)) + ", not spot " + std::to_string(int(model.spot)));
        }
        return true;
    }

    // A fresh simulation after a round trip has the same live handles every time.
    bool Sample(const SoakSample& sample)
    {
        SoakFigures& figures = m_soak.figures;
        if (m_bTrace)
            std::printf("sample %s\n", ::Describe(sample).c_str());
        if (figures.samples == 0)
            figures.first = sample;
        figures.last = sample;
        figures.largestHeap = std::max(figures.largestHeap, sample.heapBytes);
        ++figures.samples;
        if (sample.handles != figures.first.handles)
            return Fail("a fresh simulation has " + ::Describe(sample) + "; the first had " +
                        ::Describe(figures.first));
        return true;
    }

    // ---- Sending input ----

    // Sends the unit if the model can tell what it does and allows it.
    std::optional<Outcome> Send(std::vector<InputEvent> unit, Allow allow = Allow::Switch)
    {
        if (m_closed)
            return std::nullopt;
        const std::optional<Outcome> outcome = m_model.Offer(unit, allow);
        if (!outcome)
            return std::nullopt;
        for (InputEvent& event : unit)
            m_burst.push_back(std::move(event));
        m_switches += std::size_t(outcome->toCatalogue + outcome->toSimulation);
        m_soak.figures.roundTrips += std::uint64_t(outcome->toSimulation);
        if (outcome->ended)
            m_endSent = true;
        // The first simulation a run opens after a round trip is always seen fresh.
        const bool unlearned = !m_model.LayoutOf(m_model.Any().screen).learned;
        const bool firstReturn = outcome->toSimulation > 0 && !m_bTripped;
        if (outcome->toCatalogue + outcome->toSimulation > 0 && (unlearned || firstReturn || m_rng.Chance(40))) {
            // A screen just opened: the rest waits for the next burst, which sees it fresh.
            m_closed = true;
            m_sampleNow = m_model.Any().screen == Screen::Simulation;
        }
        return outcome;
    }

    Screen Shown() const { return m_model.Any().screen; }
    Pt Pointer() const { return m_model.hands.pointer; }

    // A point of the spot on the screen shown, if it can be reached there.
    std::optional<Pt> PointOn(Spot spot, int nTile = 0)
    {
        const World& world = m_model.Any();
        for (int attempt = 0; attempt < 20; ++attempt) {
            Pt p;
            switch (spot) {
            case Spot::Nothing:
                p = m_rng.PointIn({0, 0, kScreenSize.cx, kScreenSize.cy});
                break;
            case Spot::Surface:
                p = m_rng.PointIn(m_model.DialogBox(world));
                break;
            case Spot::PaneFrame: {
                const Box outer = m_model.BoxOf(world, Spot::Pane, 0, false);
                const Box inner = m_model.BoxOf(world, Spot::Pane);
                // Mostly the scroll bar, at the right of the text.
                p = m_rng.Chance(80) && inner.right < outer.right
                        ? m_rng.PointIn({inner.right, outer.top, outer.right, outer.bottom})
                        : m_rng.PointIn(outer);
                break;
            }
            default: {
                const Box box = m_model.BoxOf(world, spot, nTile);
                if (box.Empty())
                    return std::nullopt;
                p = m_rng.PointIn(box);
                break;
            }
            }
            if (m_model.HitAt(world, p) == Hit{spot, spot == Spot::Tile ? nTile : 0})
                return p;
        }
        return std::nullopt;
    }

    // Where a move may go: while the simulation is dragged, only where it keeps the screen whole.
    Pt Reachable(Pt target) const
    {
        const Hands& hands = m_model.hands;
        if (!hands.dragging)
            return target;
        const Pt size = m_model.LayoutOf(Shown()).size;
        const Pt wanted = hands.dragOrigin + (target - hands.dragStart);
        const Pt origin{std::clamp(wanted.x, 0, int(kScreenSize.cx) - size.x),
                        std::clamp(wanted.y, 0, int(kScreenSize.cy) - size.y)};
        return hands.dragStart + (origin - hands.dragOrigin);
    }

    // Moves the mouse there, through a few points on the way.
    void MoveTo(Pt target)
    {
        const Pt from = Pointer();
        const int nSteps = m_rng.Chance(60) ? 0 : m_rng.Int(1, 4);
        for (int i = 1; i <= nSteps; ++i) {
            const Pt via{from.x + (target.x - from.x) * i / (nSteps + 1) + m_rng.Int(-3, 3),
                         from.y + (target.y - from.y) * i / (nSteps + 1) + m_rng.Int(-3, 3)};
            Send({MouseEvent(InputKind::MouseMove, Reachable(via))});
        }
        Send({MouseEvent(InputKind::MouseMove, Reachable(target))});
    }

    // Lets go of the left button where that clicks nothing.
    void ReleaseLeftSafely()
    {
        if (!m_model.hands.left || m_closed)
            return;
        if (Send({MouseEvent(InputKind::ButtonUp, Pointer())}, Allow::Nothing))
            return;
        for (int attempt = 0; attempt < 100; ++attempt) {
            const Pt p = Reachable(m_rng.PointIn({0, 0, kScreenSize.cx, kScreenSize.cy}));
            if (Send({MouseEvent(InputKind::MouseMove, p), MouseEvent(InputKind::ButtonUp, p)}, Allow::Nothing))
                return;
        }
        Fail("the soak found nowhere to let go of the mouse button without a click");
    }

    void ReleaseAll()
    {
        ReleaseLeftSafely();
        if (m_model.hands.right)
            Send({MouseEvent(InputKind::ButtonUp, Pointer(), MouseButton::Right)});
        if (m_model.hands.middle)
            Send({MouseEvent(InputKind::ButtonUp, Pointer(), MouseButton::Middle)});
    }

    // A key pressed and let go, with the modifiers held around it.
    static std::vector<InputEvent> KeyUnit(UINT vk, std::initializer_list<UINT> modifiers = {})
    {
        std::vector<InputEvent> unit;
        for (UINT modifier : modifiers)
            unit.push_back(KeyEvent(InputKind::KeyDown, modifier));
        unit.push_back(KeyEvent(InputKind::KeyDown, vk));
        unit.push_back(KeyEvent(InputKind::KeyUp, vk));
        for (UINT modifier : modifiers)
            unit.push_back(KeyEvent(InputKind::KeyUp, modifier));
        return unit;
    }

    // Alt with a letter, which types it as well, as the keyboard does; with
    // Shift the letter is a capital.
    static std::vector<InputEvent> AltLetterUnit(char cLetter, bool bShift)
    {
        const UINT vk = kLetterA + UINT(cLetter - 'a');
        std::vector<InputEvent> unit = bShift ? KeyUnit(vk, {VK_MENU, VK_SHIFT}) : KeyUnit(vk, {VK_MENU});
        const auto keyDown = std::find_if(unit.begin(), unit.end(), [vk](const InputEvent& event) {
            return event.kind == InputKind::KeyDown && event.virtualKey == vk;
        });
        unit.insert(keyDown + 1, TextEvent(std::string(1, bShift ? char(cLetter - 'a' + 'A') : cLetter)));
        return unit;
    }

    static std::vector<InputEvent> ClickUnit(Pt p, int nClicks = 1)
    {
        std::vector<InputEvent> unit;
        for (int i = 0; i < nClicks; ++i) {
            unit.push_back(MouseEvent(InputKind::ButtonDown, p));
            unit.push_back(MouseEvent(InputKind::ButtonUp, p));
        }
        return unit;
    }

    // Moves onto the spot and clicks it; false if it cannot be reached or clicked.
    bool ClickOn(Spot spot, int nTile = 0, int nClicks = 1, Allow allow = Allow::Switch)
    {
        if (m_model.hands.left)
            return false;
        const std::optional<Pt> p = PointOn(spot, nTile);
        if (!p)
            return false;
        MoveTo(*p);
        return Pointer() == *p && Send(ClickUnit(*p, nClicks), allow).has_value();
    }

    // ---- Random input ----

    std::string RandomText()
    {
        std::string text;
        switch (m_rng.Weighted({30, 20, 15, 15, 10, 5, 5})) {
        case 0:
            text = std::to_string(m_rng.Int(0, m_rng.Chance(50) ? 300 : 99999));
            break;
        case 1:
            for (int i = m_rng.Int(1, 6); i > 0; --i)
                text += char('a' + m_rng.Int(0, 25));
            break;
        case 2:
            for (int i = m_rng.Int(1, 4); i > 0; --i)
                text += m_rng.Pick(kAccents).first;
            break;
        case 3:
            text = std::to_string(m_rng.Int(0, 250)) + m_rng.Pick(kAccents).first + " x";
            break;
        case 4:
            text = m_rng.Pick(kForeign);
            break;
        case 5:
            text = std::string(std::size_t(m_rng.Int(1, 3)), ' ') + (m_rng.Chance(50) ? "-" : "+") +
                   std::to_string(m_rng.Int(0, 250));
            break;
        default: {
            // A very long text, as a pupil leaning on the keyboard or pasting a page.
            const int nLength = m_rng.Int(300, 4000);
            for (int i = 0; i < nLength; ++i) {
                const int r = m_rng.Int(0, 40);
                if (r < 10)
                    text += char('0' + r);
                else if (r < 36)
                    text += char('a' + r - 10);
                else if (r < 39)
                    text += kAccents[std::size_t(r - 36)].first;
                else
                    text += ' ';
            }
            break;
        }
        }
        return text;
    }

    void RandomKey()
    {
        static constexpr UINT kKeys[] = {VK_TAB,  VK_RETURN, VK_ESCAPE, VK_SPACE, VK_LEFT,   VK_RIGHT,
                                         VK_UP,   VK_DOWN,   VK_HOME,   VK_END,   VK_PRIOR,  VK_NEXT,
                                         VK_BACK, VK_DELETE, VK_INSERT, VK_F1,    VK_F1 + 3, '7'};
        static constexpr int kWeights[] = {8, 4, 4, 6, 3, 3, 2, 2, 2, 2, 2, 2, 3, 2, 1, 1, 1, 1};
        const UINT vk = kKeys[m_rng.Weighted(kWeights)];
        switch (m_rng.Weighted({80, 10, 6, 4})) {
        case 1:
            Send(KeyUnit(vk, {VK_SHIFT}));
            break;
        case 2:
            // Ctrl with a letter: select all, copy, cut or paste where the focus takes them.
            Send(KeyUnit(m_rng.Chance(50) ? vk : kLetterA + UINT("ACVX"[m_rng.Int(0, 3)] - 'A'), {VK_CONTROL}));
            break;
        case 3:
            if (m_rng.Chance(50))
                Send(KeyUnit(vk, {VK_MENU}));
            else
                Send(AltLetterUnit(char('a' + m_rng.Int(0, 25)), m_rng.Chance(30)));
            break;
        default:
            Send(KeyUnit(vk));
            break;
        }
    }

    Spot RandomSpot()
    {
        if (Shown() == Screen::Simulation) {
            static constexpr Spot kSpots[] = {Spot::Count,   Spot::Terminer, Spot::Arrows, Spot::Absorb,
                                              Spot::Surface, Spot::Corner,   Spot::Nothing};
            return kSpots[m_rng.Weighted({5, 3, 4, 1, 3, 2, 1})];
        }
        static constexpr Spot kSpots[] = {Spot::Tile,    Spot::Retour, Spot::Pane,   Spot::PaneFrame,
                                          Spot::Surface, Spot::Corner, Spot::Nothing};
        return kSpots[m_rng.Weighted({7, 2, 3, 4, 1, 2, 1})];
    }

    std::optional<Pt> RandomTarget()
    {
        if (m_rng.Chance(20))
            return Reachable(m_rng.PointIn({0, 0, kScreenSize.cx, kScreenSize.cy}));
        const Spot spot = RandomSpot();
        if (spot == Spot::Absorb && Shown() == Screen::Simulation)
            return PointOn(Spot::Absorb);
        return PointOn(spot, spot == Spot::Tile ? m_rng.Int(1, kTileCount) : 0);
    }

    void RandomAction()
    {
        const Pt here = Pointer();
        // Whatever the mouse holds: keys, typing, the wheel, and the program losing the screen and gaining it back.
        switch (m_rng.Weighted({22, 11, 5, 1, 61})) {
        case 0:
            RandomKey();
            return;
        case 1:
            Send({TextEvent(RandomText())});
            return;
        case 2:
            Send({WheelEvent(here, (m_rng.Chance(50) ? 1 : -1) * 120 * m_rng.Int(1, 3))});
            return;
        case 3:
            Send({PlainEvent(InputKind::FocusLost), PlainEvent(InputKind::FocusGained)});
            return;
        default:
            break;
        }
        if (m_model.hands.left) {
            switch (m_rng.Weighted({50, 40, 10})) {
            case 0:
                if (const std::optional<Pt> p = RandomTarget())
                    MoveTo(*p);
                break;
            case 1:
                if (!Send({MouseEvent(InputKind::ButtonUp, here)}))
                    ReleaseLeftSafely();
                break;
            default:
                Send({MouseEvent(InputKind::ButtonDown, here, MouseButton::Right),
                      MouseEvent(InputKind::ButtonUp, here, MouseButton::Right)});
                break;
            }
            return;
        }
        switch (m_rng.Weighted({20, 14, 35, 10, 7, 7, 4})) {
        case 0:
            MoveTo(Reachable(m_rng.PointIn({0, 0, kScreenSize.cx, kScreenSize.cy})));
            break;
        case 1:
            if (const std::optional<Pt> p = RandomTarget())
                MoveTo(*p);
            break;
        case 2:
        case 3:
            // A click, or a quick double press, somewhere; a press that would end
            // the program is let go elsewhere instead.
            if (const std::optional<Pt> p = RandomTarget()) {
                MoveTo(*p);
                const std::vector<InputEvent> unit = ClickUnit(Pointer(), m_rng.Chance(70) ? 1 : 2);
                if (!Send(unit)) {
                    Send({unit.front()});
                    ReleaseLeftSafely();
                }
            }
            break;
        case 4:
            // A press held on, let go in a later burst or not at all.
            if (const std::optional<Pt> p = RandomTarget()) {
                MoveTo(*p);
                Send({MouseEvent(InputKind::ButtonDown, Pointer())});
            }
            break;
        case 5:
            // A drag: of the simulation by its background, of a selection, of the scroll bar's thumb.
            if (const std::optional<Pt> p = RandomTarget()) {
                MoveTo(*p);
                if (Send({MouseEvent(InputKind::ButtonDown, Pointer())})) {
                    for (int i = m_rng.Int(1, 6); i > 0; --i)
                        Send({MouseEvent(InputKind::MouseMove,
                                         Reachable(Pointer() + Pt{m_rng.Int(-60, 60), m_rng.Int(-60, 60)}))});
                    if (!Send({MouseEvent(InputKind::ButtonUp, Pointer())}))
                        ReleaseLeftSafely();
                }
            }
            break;
        default:
            Send(
                {MouseEvent(InputKind::ButtonDown, here, m_rng.Chance(70) ? MouseButton::Right : MouseButton::Middle)});
            ReleaseAll();
            break;
        }
    }

    // ---- Ending the run ----

    // One of the inputs that end the program, sent so that it surely does.
    void SendEnd()
    {
        ReleaseAll();
        const auto focusIn = [&](std::initializer_list<Focus> foci) {
            return std::all_of(m_model.worlds.begin(), m_model.worlds.end(), [&](const World& w) {
                return !w.nTip && std::find(foci.begin(), foci.end(), w.focus) != foci.end();
            });
        };
        std::optional<Outcome> end;
        if (Shown() == Screen::Simulation) {
            const std::size_t way = m_rng.Weighted({3, 1, 3, 1, 2, 2, 2});
            if (way == 4 || way == 6 || !focusIn({Focus::Count, Focus::Terminer}))
                ClickOn(Spot::Count);
            switch (way) {
            case 0:
                end = Send(KeyUnit(VK_ESCAPE), Allow::End);
                break;
            case 1: {
                std::vector<InputEvent> twice = KeyUnit(VK_ESCAPE);
                const std::vector<InputEvent> again = KeyUnit(VK_ESCAPE);
                twice.insert(twice.end(), again.begin(), again.end());
                end = Send(twice, Allow::End);
                break;
            }
            case 2:
            case 3:
                if (const std::optional<Pt> p = PointOn(Spot::Terminer)) {
                    MoveTo(*p);
                    end = Send(ClickUnit(*p, way == 2 ? 1 : 2), Allow::End);
                }
                break;
            case 4:
                if (focusIn({Focus::Count}) && Send(KeyUnit(VK_TAB)))
                    end = Send(KeyUnit(VK_SPACE), Allow::End);
                break;
            case 5:
                end = Send(AltLetterUnit('t', m_rng.Chance(30)), Allow::End);
                break;
            default:
                // Terminer's letter typed on it, alone or after others that match nothing.
                if (focusIn({Focus::Count}) && Send(KeyUnit(VK_TAB)))
                    end = Send({TextEvent(m_rng.Pick(kTerminerTyped))}, Allow::End);
                break;
            }
        } else {
            if (!focusIn({Focus::Retour, Focus::Pane}))
                ClickOn(Spot::Pane);
            const UINT first = m_rng.Chance(50) ? VK_ESCAPE : VK_RETURN;
            std::vector<InputEvent> unit = KeyUnit(first);
            if (m_rng.Chance(30)) {
                const std::vector<InputEvent> again = KeyUnit(m_rng.Chance(50) ? VK_ESCAPE : VK_RETURN);
                unit.insert(unit.end(), again.begin(), again.end());
            }
            end = Send(unit, Allow::End);
        }
        if (!end || !end->ended) {
            Fail("the soak could not tell the program to end for sure");
            return;
        }
        // Whatever follows in the same batch changes nothing.
        if (m_rng.Chance(40))
            for (int i = m_rng.Int(1, 5); i > 0; --i)
                m_burst.push_back(
                    i % 2 ? KeyEvent(InputKind::KeyDown, VK_ESCAPE)
                          : MouseEvent(InputKind::ButtonDown, m_rng.PointIn({0, 0, kScreenSize.cx, kScreenSize.cy})));
    }

    // ---- Probes: input whose effect the next bursts check ----

    // A click at the centre of the spot, moving straight there: the same input every time.
    bool ClickCentre(Spot spot)
    {
        const Box box = m_model.BoxOf(m_model.Any(), spot);
        const Pt centre{(box.left + box.right) / 2, (box.top + box.bottom) / 2};
        if (m_model.HitAt(m_model.Any(), centre) != Hit{spot, 0} ||
            !Send({MouseEvent(InputKind::MouseMove, centre)}, Allow::Nothing))
            return false;
        const std::optional<Outcome> outcome = Send(ClickUnit(centre));
        if (!outcome || outcome->toCatalogue + outcome->toSimulation != 1)
            return false;
        m_closed = true;
        m_sampleNow = Shown() == Screen::Simulation;
        Deliver(0);
        return true;
    }

    // From a fresh simulation, twice the same round trip with nothing else:
    // the second must leave the heap and the handles exactly as the first did.
    bool StartTrip()
    {
        const Hands& hands = m_model.hands;
        if (hands.left || hands.right || hands.middle || !ClickCentre(Spot::Corner))
            return false;
        m_probe = Probe::TripOut;
        m_nTripLeg = 0;
        return true;
    }

    bool StartProbe(CDialog& dialog, bool fresh)
    {
        // Each run checks the first fresh simulation it sees, and some more.
        if (fresh && (!m_bTripped || m_rng.Chance(20)) && StartTrip()) {
            m_bTripped = true;
            return true;
        }
        if (Shown() == Screen::Simulation) {
            if (m_rng.Chance(3)) {
                ReleaseAll();
                m_probe = Probe::CountQuiet;
                Deliver(kCountQuiet);
                return true;
            }
            // Not while a button is held: held on an arrow, it repeats.
            if (m_rng.Chance(4) && Gas()->m_nCountTimer == 0 && !m_model.hands.left && PointOn(Spot::Arrows)) {
                const Box arrows = m_model.BoxOf(m_model.Any(), Spot::Arrows);
                const int nWidth = arrows.right - arrows.left;
                m_bRaise = m_rng.Chance(50);
                const Pt target{m_bRaise ? arrows.right - 1 - nWidth / 4 : arrows.left + nWidth / 4,
                                (arrows.top + arrows.bottom) / 2};
                auto& gas = static_cast<CGasDialog&>(dialog);
                m_nLevelBefore = gas.m_gaugeTemperature.GetPos();
                m_nBeepsBefore = m_display.BeepCount();
                m_strCountBefore = std::string(LPCSTR(gas.m_strCount));
                if (m_model.HitAt(m_model.Any(), target).spot != Spot::Arrows)
                    return false;
                MoveTo(target);
                if (Pointer() != target || !Send(ClickUnit(target), Allow::Nothing))
                    return false;
                m_probe = Probe::Speed;
                Deliver(Millis(m_rng.Int(0, 300)));
                return true;
            }
            return false;
        }
        if (m_rng.Chance(8)) {
            ReleaseAll();
            m_nProbeTile = m_rng.Int(1, kTileCount);
            if (!ClickOn(Spot::Tile, m_nProbeTile, 1, Allow::Nothing))
                return false;
            m_probe = Probe::Tile;
            Deliver(Millis(m_rng.Int(0, 300)));
            return true;
        }
        return false;
    }

    // The count box, quiet: types a count into it and lets the check come, or asks for it with Enter.
    void TypeCount(CGasDialog& gas)
    {
        if (gas.m_nCountTimer != 0 || gas.m_nWarnTimer != 0 ||
            ::IsWindowVisible(::GetDlgItem(gas.m_hWnd, IDC_RANGE_WARNING))) {
            Fail("the count check or its warning still runs " + std::to_string(kCountQuiet) +
                 " ms after the last input");
            return;
        }
        m_nParticlesBefore = gas.m_particles.GetCount();
        m_pHeadBefore = HeadOf(gas.m_particles);
        static constexpr long long kCounts[] = {19, 20, 21, 199, 200, 201, 0, -20, 1000000000000LL};
        const long long n = m_rng.Chance(40) ? m_rng.Pick(kCounts) : m_rng.Int(-10, 320);
        Typed typed;
        if (m_rng.Chance(20))
            typed.Add("  ", "  ");
        if (n >= 0 && m_rng.Chance(15))
            typed.Add("+", "+");
        if (m_rng.Chance(10))
            typed.Add("00", "00");
        typed.Add(std::to_string(n), std::to_string(n));
        if (m_rng.Chance(20)) {
            const auto& [utf8, cp1252] = m_rng.Pick(kAccents);
            typed.Add(utf8, cp1252);
            typed.Add("ab", "ab");
        }
        if (m_rng.Chance(5))
            typed = Typed{};
        m_strTyped = typed.cp1252;
        m_bByEnter = typed.utf8.empty() || m_rng.Chance(30);
        if (!ClickOn(Spot::Count, 0, 1, Allow::Nothing)) {
            Fail("the count box cannot be clicked");
            return;
        }
        Send(KeyUnit(kLetterA, {VK_CONTROL}), Allow::Nothing);
        Send(KeyUnit(VK_DELETE), Allow::Nothing);
        if (!typed.utf8.empty())
            Send({TextEvent(typed.utf8)}, Allow::Nothing);
        if (m_bByEnter) {
            Send(KeyUnit(VK_RETURN), Allow::Nothing);
            m_probe = Probe::CountDone;
            Deliver(Millis(m_rng.Int(0, 500)));
        } else {
            m_probe = Probe::CountHalfway;
            Deliver(900);
        }
    }

    // Sends the next part of a running probe; false when none runs.
    bool ContinueProbe(CDialog& dialog, bool fresh)
    {
        switch (m_probe) {
        case Probe::TripOut:
            m_probe = Probe::TripBack;
            if (!ClickCentre(Spot::Retour))
                Fail("Retour cannot be clicked");
            return true;
        case Probe::TripBack:
            if (++m_nTripLeg == 2) {
                ++m_soak.figures.trips;
                m_probe = Probe::None;
                return false;
            }
            m_probe = Probe::TripOut;
            if (!ClickCentre(Spot::Corner))
                Fail("the corner button cannot be clicked");
            return true;
        case Probe::CountQuiet:
            TypeCount(static_cast<CGasDialog&>(dialog));
            return true;
        case Probe::CountHalfway:
            m_probe = Probe::CountDone;
            Deliver(200);
            return true;
        default:
            m_probe = Probe::None;
            return StartProbe(dialog, fresh);
        }
    }

    bool CheckProbe(CDialog& dialog, const SoakSample& sample)
    {
        switch (m_probe) {
        case Probe::TripBack:
            // Home from a round trip: the first leg sets the figures, the second must match them.
            if (m_nTripLeg == 0) {
                m_tripSample = sample;
            } else if (sample.heapBytes != m_tripSample.heapBytes || sample.handles != m_tripSample.handles) {
                return Fail("a round trip left " + ::Describe(sample) + " where the one before left " +
                            ::Describe(m_tripSample));
            }
            return true;
        case Probe::CountHalfway: {
            const auto& gas = static_cast<CGasDialog&>(dialog);
            if (gas.m_particles.GetCount() != m_nParticlesBefore || HeadOf(gas.m_particles) != m_pHeadBefore ||
                gas.m_nCountTimer == 0)
                return Fail("the count check ran before its second was over");
            return true;
        }
        case Probe::CountDone:
            return CheckCount(static_cast<CGasDialog&>(dialog));
        case Probe::Speed:
            return CheckSpeed(static_cast<CGasDialog&>(dialog));
        case Probe::Tile: {
            const CTitleTile* pTile = TileOf(dialog, m_nProbeTile);
            char szText[256] = {};
            ::GetDlgItemText(dialog.m_hWnd, IDC_DESCRIPTION, szText, int(sizeof szText));
            const std::string_view caption(LPCSTR(pTile->m_strCaption));
            if (std::string_view(szText).substr(0, caption.size()) != caption)
                return Fail("a click on tile " + std::to_string(m_nProbeTile) + " shows \"" +
                            std::string(szText).substr(0, 40) + "\" in the pane");
            return true;
        }
        default:
            return true;
        }
    }

    bool CheckCount(CGasDialog& gas)
    {
        char szText[64] = {};
        ::GetDlgItemText(gas.m_hWnd, IDC_COUNT, szText, int(sizeof szText));
        const std::string quoted = "\"" + m_strTyped + "\"";
        if (m_strTyped != szText)
            return Fail("the count box shows \"" + std::string(szText) + "\" after " + quoted + " was typed");
        const long long n = CountOf(m_strTyped);
        const bool accepted = n >= 20 && n <= 200;
        const bool warning = ::IsWindowVisible(::GetDlgItem(gas.m_hWnd, IDC_RANGE_WARNING)) != FALSE;
        if (accepted) {
            const int nLevel = gas.m_gaugeTemperature.GetPos();
            if (gas.m_particles.GetCount() != n || warning ||
                gas.m_gaugePressure.GetPos() != std::min<long long>(n * nLevel, 1000))
                return Fail("the count " + quoted + " is not taken: " + std::to_string(gas.m_particles.GetCount()) +
                            " particles" + (warning ? ", the warning shows" : ""));
        } else if (gas.m_particles.GetCount() != m_nParticlesBefore || HeadOf(gas.m_particles) != m_pHeadBefore ||
                   !warning || gas.m_nWarnTimer == 0) {
            return Fail("the count " + quoted + " is not refused: " + std::to_string(gas.m_particles.GetCount()) +
                        " particles" + (warning ? "" : ", no warning"));
        }
        if (::GetFocus() != ::GetDlgItem(gas.m_hWnd, IDC_COUNT))
            return Fail("the count box lost the focus to its check of " + quoted);
        return true;
    }

    bool CheckSpeed(CGasDialog& gas)
    {
        const int nWanted = m_nLevelBefore + (m_bRaise ? 1 : -1);
        const bool beyond = nWanted < 1 || nWanted > 5;
        const int nLevel = gas.m_gaugeTemperature.GetPos();
        const int nBeeps = m_display.BeepCount() - m_nBeepsBefore;
        if (nLevel != (beyond ? m_nLevelBefore : nWanted) || nBeeps != (beyond ? 1 : 0))
            return Fail("an arrow took the speed from " + std::to_string(m_nLevelBefore) + " to " +
                        std::to_string(nLevel) + " with " + std::to_string(nBeeps) + " beeps");
        const long long nPressure = std::clamp(CountOf(m_strCountBefore) * nLevel, 0LL, 1000LL);
        if (!beyond && m_strCountBefore == LPCSTR(gas.m_strCount) && gas.m_gaugePressure.GetPos() != nPressure)
            return Fail("after a speed change the pressure shows " + std::to_string(gas.m_gaugePressure.GetPos()) +
                        ", not " + std::to_string(nPressure));
        return true;
    }

    // ---- Bursts ----

    Millis RandomPause()
    {
        static constexpr std::pair<int, int> kRanges[] = {
            {0, 40}, {40, 600}, {600, 3000}, {3000, 15000}, {15000, 120000}};
        const auto [nShortest, nLongest] = kRanges[m_rng.Weighted({35, 30, 23, 10, 2})];
        return std::min(Millis(m_rng.Int(nShortest, nLongest)), m_soak.options.longestPause);
    }

    void Burst()
    {
        // Now and then a run ends early, whatever it planned.
        const bool ending = m_display.Now() >= m_plannedEnd || m_rng.Int(0, 499) == 0;
        const int nUnits = m_rng.Chance(60) ? m_rng.Int(1, 3) : m_rng.Chance(75) ? m_rng.Int(4, 10) : m_rng.Int(11, 40);
        for (int i = 0; i < nUnits && !m_closed && !m_failed; ++i)
            RandomAction();
        if (ending && !m_closed && !m_failed)
            SendEnd();
        Deliver(m_closed ? 0 : RandomPause());
    }

    // Hands the burst to the display: in one batch, or (when the model holds
    // one world only) in pieces that each arrive on their own, then the pause.
    void Deliver(Millis pause)
    {
        const bool oneBatch = m_model.worlds.size() > 1 || m_bStartedSplit || m_rng.Chance(75);
        std::size_t i = 0;
        while (i < m_burst.size()) {
            const std::size_t nLeft = m_burst.size() - i;
            const std::size_t nChunk = oneBatch ? nLeft : std::min<std::size_t>(nLeft, std::size_t(m_rng.Int(1, 4)));
            if (nChunk > 1)
                m_display.BeginBatch();
            for (std::size_t j = 0; j < nChunk; ++j)
                Script(m_display, m_burst[i + j]);
            if (nChunk > 1)
                m_display.EndBatch();
            i += nChunk;
        }
        if (m_bTrace) {
            std::printf("  deliver%s pause %llu:", oneBatch ? " batch" : "", static_cast<unsigned long long>(pause));
            for (const InputEvent& event : m_burst)
                std::printf(" [%s]", Describe(event).c_str());
            std::printf("\n");
        }
        m_soak.figures.events += m_burst.size();
        m_burst.clear();
        m_closed = false;
        if (!m_endSent)
            m_display.Pause(pause);
    }

    SoakState& m_soak;
    std::uint64_t m_seed;
    Rng m_rng;
    Millis m_plannedEnd;

    plat::MemoryDisplay m_display{kScreenSize};
    plat::DisplaySession m_session{m_display};
    CSimulationApp m_app;
    const std::size_t m_nWindowsBefore = plat::LiveHandleCount(plat::HandleKind::Window);
    CScreenScript m_script{m_display};
    Model m_model;

    std::vector<InputEvent> m_burst;
    const bool m_bTrace = std::getenv("TOURBELIN_SOAK_TRACE") != nullptr;
    bool m_closed = false;
    bool m_bStartedSplit = false;
    bool m_started = false;
    bool m_endSent = false;
    bool m_failed = false;
    bool m_sampleNow = false;
    std::size_t m_switches = 0;
    std::uint64_t m_nBursts = 0;
    Screen m_lastScreen = Screen::Simulation;
    Millis m_lastStep = 0;
    int m_lastPresents = 0;

    Probe m_probe = Probe::None;
    INT_PTR m_nParticlesBefore = 0;
    const void* m_pHeadBefore = nullptr;
    std::string m_strTyped;
    bool m_bByEnter = false;
    int m_nLevelBefore = 0;
    int m_nBeepsBefore = 0;
    std::string m_strCountBefore;
    bool m_bRaise = false;
    int m_nProbeTile = 0;
    bool m_bTripped = false;
    int m_nTripLeg = 0;
    SoakSample m_tripSample;
};

}  // namespace

// The handle registry keeps a slot for each of the most handles ever alive at
// once, for the whole process. Filled far beyond what the program needs, it
// grows no more, so what a run leaves behind shows in the heap.
void FillHandleRegistry()
{
    plat::MemoryDisplay display;
    plat::DisplaySession session{display};
    std::vector<HBRUSH> brushes(4096);
    for (HBRUSH& brush : brushes)
        brush = ::CreateSolidBrush(0);
    for (HBRUSH brush : brushes)
        ::DeleteObject(brush);
}

SoakFigures RunSoak(const SoakOptions& options)
{
    SoakFigures figures;
    SoakState soak{options, figures, {}, {}};
    std::uint64_t seed = options.seed;
    FillHandleRegistry();
    bool baselined = false;
    while (figures.virtualTime < options.duration && figures.failure.empty()) {
        {
            SoakRun run(soak, seed);
            run.Run();
        }
        // Nothing of a run outlives its session: once the soak knows both
        // screens, every run leaves the heap and the handles as the first did.
        const SoakSample after = TakeSample();
        const bool known = soak.layouts[0].learned && soak.layouts[1].learned;
        if (known && !baselined) {
            figures.afterRun = after;
            baselined = true;
        } else if (known && figures.failure.empty() &&
                   (after.heapBytes != figures.afterRun.heapBytes || after.handles != figures.afterRun.handles)) {
            figures.failure = "the run with seed " + std::to_string(seed) + " left " + Describe(after) +
                              " behind; the runs before it left " + Describe(figures.afterRun);
            figures.failingSeed = seed;
        }
        seed = NextSeed(seed);
    }
    return figures;
}

std::string Describe(const SoakSample& sample)
{
    std::ostringstream out;
    for (std::size_t i = 0; i < std::size(kKindNames); ++i)
        out << kKindNames[i] << ' ' << sample.handles[i] << ", ";
    out << "heap " << sample.heapBytes << " bytes";
    return out.str();
}
