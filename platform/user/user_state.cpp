/*
 * Starts the session's state with default colours and releases its shared icons at the end.
 */
#include "platform/user/user_state.h"

#include "platform/base/handles.h"

namespace plat {

UserState::UserState(Display& shownOn) : display(shownOn), sysColors(DefaultSysColors()) {}

UserState::~UserState()
{
    for (const auto& [group, icon] : icons)
        ReleasePermanentHandle(icon);
}

}  // namespace plat
