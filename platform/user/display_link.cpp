/*
 * Gives access to the display kept in the user state and tears down the windows, rereading the
 * front of the top-level list each round because destruction may change it.
 */
#include "platform/user/display_link.h"

#include "platform/user/user_state.h"
#include "platform/user/window.h"

namespace plat {

Display& CurrentDisplay() { return User().display; }

void DestroyAllWindows()
{
    while (!Windows().topLevels.empty()) {
        const HWND top = Windows().topLevels.front();
        // A handle that DestroyWindow refuses is dropped from the list, or the loop would not end.
        if (!DestroyWindow(top))
            Windows().topLevels.erase(Windows().topLevels.begin());
    }
}

}  // namespace plat
