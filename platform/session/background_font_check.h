// The check of the fonts at start made while the caller goes on starting the
// desktop's driver, which takes longer than reading fontconfig's
// configuration: in a child process, done before any window opens.
#pragma once

#include <sys/types.h>

#include "platform/session/resource_fonts.h"

namespace plat {

// A process of its own rather than a thread: from a process's first thread
// on, every read of a file through the C library takes a lock, and the
// driver reads its input method's tables so, a few milliseconds more at each
// start. The child hands back its answer and the files it found (the faces
// settled at start), so that this process never reads fontconfig's
// configuration for them. Made while the process has one thread; without a
// child to be had, the check is made here at once.
class BackgroundFontCheck {
public:
    BackgroundFontCheck();
    ~BackgroundFontCheck();
    BackgroundFontCheck(const BackgroundFontCheck&) = delete;
    BackgroundFontCheck& operator=(const BackgroundFontCheck&) = delete;

    // The answer, waiting for the child the first time. A child that did not
    // answer (killed, or out of memory) leaves the check to be made here.
    const FontCheck& Result();

private:
    FontCheck m_check;
    pid_t m_child = -1;
    int m_answer = -1;  // the pipe's end the child's answer comes from
};

}  // namespace plat
