// The controls' part of the session: each kind's state, by window.
#pragma once

#include "platform/base/session_part.h"
#include "platform/controls/button_state.h"
#include "platform/controls/control_state.h"
#include "platform/controls/edit_state.h"
#include "platform/controls/progress_state.h"
#include "platform/controls/richedit_state.h"
#include "platform/controls/static_state.h"
#include "platform/controls/updown_state.h"

namespace plat {

struct ControlsState {
    ControlStates<ButtonState> buttons;
    ControlStates<EditState> edits;
    ControlStates<RichEdit> richEdits;
    ControlStates<StaticState> statics;
    ControlStates<Bar> progressBars;
    ControlStates<Spin> upDowns;
};

inline ControlsState& Controls() { return SessionPart<ControlsState>::Get(); }

}  // namespace plat
