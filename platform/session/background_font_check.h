// The check of the fonts at start made while the caller goes on starting the
// desktop's driver, which takes longer than reading fontconfig's
// configuration: on a thread of its own, done before any window opens.
#pragma once

#include <thread>

#include "platform/session/resource_fonts.h"

namespace plat {

// The thread touches only fontconfig, the compiled-in resources and its own
// answer, in a C locale of its own: the driver switches the process's locale
// while it starts, and the thread must not read it then.
class BackgroundFontCheck {
public:
    BackgroundFontCheck();
    ~BackgroundFontCheck();
    BackgroundFontCheck(const BackgroundFontCheck&) = delete;
    BackgroundFontCheck& operator=(const BackgroundFontCheck&) = delete;

    // The answer, waiting for the thread the first time.
    const FontCheck& Result();

private:
    FontCheck m_check;
    std::thread m_thread;
};

}  // namespace plat
