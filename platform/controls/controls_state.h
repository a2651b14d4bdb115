// The controls' part of the session: each kind's state, by window.
#pragma once

#include "platform/base/session_part.h"
#include "platform/controls/internal/button_state.h"
#include "platform/controls/internal/control_state.h"
#include "platform/controls/internal/edit_state.h"
#include "platform/controls/internal/progress_state.h"
#include "platform/controls/internal/richedit_state.h"
#include "platform/controls/internal/static_state.h"
#include "platform/controls/internal/updown_state.h"

namespace plat {

// One table for each kind of control, looked up by window, so a window procedure searches only its
// own kind; the edit control uses edits.
struct ControlsState {
    ControlStates<ButtonState> buttons;
    ControlStates<EditState> edits;
    ControlStates<RichEdit> richEdits;
    ControlStates<StaticState> statics;
    ControlStates<Bar> progressBars;
    ControlStates<Spin> upDowns;
};

// Returns a reference, so callers work on the stored tables and not on a copy.
inline ControlsState& Controls() { return SessionPart<ControlsState>::Get(); }

}  // namespace plat
