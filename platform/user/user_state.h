// The window system's part of the session: the display it shows on, window
// classes, hooks, the windows' shared state, the queue, timers, handed-out
// DCs, dialogs, loaded icons, system colours, the screen's changed areas and
// what the desktop shows of the program.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/base/session_part.h"
#include "platform/display/display.h"
#include "platform/user/hooks.h"
#include "platform/user/internal/dialog_state.h"
#include "platform/user/internal/fifo.h"
#include "platform/user/internal/screen_cover.h"
#include "platform/user/internal/window_object.h"
#include "platform/user/internal/window_state.h"
#include "platform/user/queue.h"
#include "platform/user/timers.h"

namespace plat {

struct ResourceEntry;

struct ClassEntry {
    WORD atom;
    std::shared_ptr<const WindowClass> windowClass;
};

struct Hook {
    HHOOK handle;
    HOOKPROC proc;
};

struct Timer {
    HWND hwnd;
    UINT_PTR id;
    UINT period;
    TIMERPROC proc;
    Millis due;
    UINT slack = 0;
};

// A display event as it arrived, waiting to be routed.
struct RawInput {
    InputEvent event;
    DWORD time;
};

struct QueueState {
    Fifo<MSG> posted;
    Fifo<RawInput> raw;
    Fifo<MSG> input;  // the messages of the raw input routed last
    std::vector<InputEvent> arrived;  // the display's last batch, kept for its room
    bool quit = false;
    int quitCode = 0;
    LONG messageTime = 0;
};

// What the desktop was last told to show of the program.
struct DesktopFace {
    bool titled = false;
    std::string title;
    HICON icon = nullptr;
};

struct UserState {
    explicit UserState(Display& shownOn);
    ~UserState();
    UserState(const UserState&) = delete;
    UserState& operator=(const UserState&) = delete;

    Display& display;
    std::array<COLORREF, 25> sysColors;
    std::map<std::string, ClassEntry> classes;  // by lowercase name
    WORD nextAtom = 0xC000;
    std::vector<Hook> hooks;  // the newest first
    UINT_PTR nextHook = 0;
    WindowState windows;
    QueueState queue;
    std::vector<Timer> timers;
    UINT_PTR nextThreadTimer = 0x7FF0;
    // The DCs handed out by GetDC, BeginPaint and their like, so that
    // ReleaseDC deletes only those and never a DC the program made itself;
    // a few at a time, in a vector that keeps its room from frame to frame.
    std::vector<HDC> handedOutDCs;
    // Handle values are never reused, so a dead dialog's entry cannot be mistaken for a new one.
    std::unordered_map<HWND, DialogState> dialogs;
    std::map<const ResourceEntry*, HICON> icons;  // shared, permanent while the session runs
    std::vector<RECT> dirty;                      // the screen's areas to present
    std::vector<ScreenLayer> layers;              // the compositor's, kept for its room
    // What the screen's DC draws on: nothing that shows, every pixel of the
    // screen being a window's; made at the first GetDC(NULL).
    std::shared_ptr<Surface> screenDcSurface;
    DesktopFace desktopFace;
};

inline UserState& User() { return SessionPart<UserState>::Get(); }

// The system colours a session starts with.
std::array<COLORREF, 25> DefaultSysColors();

}  // namespace plat
