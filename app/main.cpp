// Tourbelin's entry point: the command line, the desktop display, then the
// application object's run.
#include <malloc.h>

#include <cstdio>
#include <cstdlib>
#include <string>

#include "app/command_line.h"
#include "app/simulation_app.h"
#include "platform/display/sdl_display.h"
#include "platform/session/background_font_check.h"
#include "platform/session/session.h"

namespace {

CSimulationApp theApp;

}  // namespace

int main(int argc, char* argv[])
{
    // Pictures of a megabyte and more get pages of their own and give them
    // back when freed. By default the heap takes any block up to the size of
    // the largest one freed so far: after the first full-screen picture goes,
    // freed pictures leave holes in it that stay resident.
    mallopt(M_MMAP_THRESHOLD, 1 << 20);
    // The thread that shows the window allocates from the one heap too: an
    // arena of its own would stay resident after it.
    mallopt(M_ARENA_MAX, 1);
    const CCommandLine line =
        CCommandLine::Parse({argv + (argc > 0 ? 1 : 0), argv + argc}, std::getenv("TOURBELIN_SCALE"));
    switch (line.m_action) {
    case CCommandLine::Action::Help:
        std::fputs(g_pszUsage, stdout);
        return 0;
    case CCommandLine::Action::Version:
        std::fputs(g_pszVersion, stdout);
        return 0;
    case CCommandLine::Action::Refuse:
        std::fprintf(stderr, "tourbelin: %s\n\n%s", line.m_strError.c_str(), g_pszUsage);
        return kExitUsage;
    case CCommandLine::Action::Run:
        break;
    }
    // The faces the resources ask for are checked while the desktop's driver
    // starts, and known before any window: a substitute is named, and
    // without any font there is no text to show at all, whatever the display.
    plat::BackgroundFontCheck fontCheck;
    bool bWarned = false;
    const auto fontsUsable = [&fontCheck, &bWarned] {
        const plat::FontCheck& fonts = fontCheck.Result();
        if (!bWarned)
            for (const std::string& strWarning : fonts.warnings)
                std::fprintf(stderr, "tourbelin: %s\n", strWarning.c_str());
        bWarned = true;
        return fonts.Usable();
    };
    plat::DisplayError error;
    const auto pDisplay = plat::SdlDisplay::Open("Tourbelin", line.m_options, error, fontsUsable);
    if (!fontsUsable()) {
        std::fprintf(stderr, "tourbelin: %s\n", fontCheck.Result().failure.c_str());
        return kExitCannotStart;
    }
    if (!pDisplay) {
        std::fprintf(stderr, "tourbelin: %s\n", error.message.c_str());
        if (error.badOption) {
            std::fprintf(stderr, "\n%s", g_pszUsage);
            return kExitUsage;
        }
        return kExitCannotStart;
    }
    plat::DisplaySession session{*pDisplay};
    return AfxWinMain();
}
