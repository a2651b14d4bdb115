// Which display the window system uses. Without an attached display it uses
// a memory display whose every wait ends the run, so that nothing blocks.
#pragma once

#include "platform/display/display.h"

namespace plat {

Display& CurrentDisplay();

// Attaches a display for the session's lifetime. Ending the session destroys
// the windows still alive and empties the queue, so that each run starts clean.
class DisplaySession {
public:
    explicit DisplaySession(Display& display);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

private:
    Display* m_previous;
};

}  // namespace plat
