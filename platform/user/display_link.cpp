#include "platform/user/display_link.h"

#include "platform/display/memory_display.h"
#include "platform/user/queue_internal.h"
#include "platform/user/window.h"
#include "platform/user/window_state.h"

namespace plat {

namespace {

Display*& Attached()
{
    static Display* display = nullptr;
    return display;
}

void DestroyAllWindows()
{
    while (!Windows().topLevels.empty()) {
        const HWND top = Windows().topLevels.front();
        if (!DestroyWindow(top))
            Windows().topLevels.erase(Windows().topLevels.begin());
    }
}

void Reset()
{
    ClearQueue();
    ClearTimers();
    Windows() = WindowState{};
}

}  // namespace

Display& CurrentDisplay()
{
    static MemoryDisplay fallback;
    return Attached() ? *Attached() : fallback;
}

DisplaySession::DisplaySession(Display& display) : m_previous(Attached())
{
    DestroyAllWindows();
    Reset();
    Attached() = &display;
}

DisplaySession::~DisplaySession()
{
    DestroyAllWindows();
    Reset();
    Attached() = m_previous;
}

}  // namespace plat
