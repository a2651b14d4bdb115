// The command line and the variable a classroom sets: how the screen shows
// the program. They are read before the application object runs and handed
// to the display; the screens themselves never see them.
#pragma once

#include <optional>
#include <span>
#include <string>

#include "platform/display/screen_options.h"

class CCommandLine {
public:
    enum class Action { Run, Help, Version, Refuse };

    // args: the arguments after the program's name; pszScale: the value of
    // TOURBELIN_SCALE, or null when it is not set. --scale wins over it.
    static CCommandLine Parse(std::span<const char* const> args, const char* pszScale);

    Action m_action = Action::Run;
    plat::ScreenOptions m_options;
    // Why the line is refused, one sentence.
    std::string m_strError;
};

// The help that --help prints, and a refused line's stderr after its reason.
extern const char* const g_pszUsage;
// What --version prints.
extern const char* const g_pszVersion;

// Exit codes besides 0: the program cannot start (no display to open, no font
// to draw with), and a command line refused.
inline constexpr int kExitCannotStart = 1;
inline constexpr int kExitUsage = 2;
