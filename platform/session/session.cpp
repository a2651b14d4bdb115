#include "platform/session/session.h"

#include "platform/user/display_link.h"

namespace plat {

DisplaySession::DisplaySession(Display& display) : m_user(display) {}

// The windows' last messages still reach every layer's state.
DisplaySession::~DisplaySession() { DestroyAllWindows(); }

}  // namespace plat
