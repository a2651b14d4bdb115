// Everything of the platform that lives for one run of a program, owned in
// one place. Its parts stand in the order of their layers, so each one is made
// after the parts it uses and destroyed before them: the class library's maps
// go first, the drawing layer's fonts last. Only the handle registry stays
// outside (platform/base/handles.h says why).
#pragma once

#include "platform/afx/afx_state.h"
#include "platform/controls/controls_state.h"
#include "platform/display/display.h"
#include "platform/gdi/gdi_state.h"
#include "platform/user/user_state.h"

namespace plat {

// A run of the window system on a display. Ending the session destroys the
// windows still alive, then its state; a session made inside another one
// starts from nothing and gives the outer one back when it ends.
class DisplaySession {
public:
    explicit DisplaySession(Display& display);
    ~DisplaySession();
    DisplaySession(const DisplaySession&) = delete;
    DisplaySession& operator=(const DisplaySession&) = delete;

private:
    GdiState m_gdi;
    SessionPart<GdiState>::Binding m_gdiBound{m_gdi};
    UserState m_user;
    SessionPart<UserState>::Binding m_userBound{m_user};
    ControlsState m_controls;
    SessionPart<ControlsState>::Binding m_controlsBound{m_controls};
    afx::AfxState m_afx;
    SessionPart<afx::AfxState>::Binding m_afxBound{m_afx};
};

}  // namespace plat
