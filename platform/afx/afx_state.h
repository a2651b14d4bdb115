// The class library's part of the session: which object wraps which window,
// the temporary wrappers, the message each window procedure is handling, the
// objects whose windows are being created, and the window classes it
// registered.
#pragma once

#include <set>
#include <string>
#include <unordered_map>

#include "platform/afx/dc.h"
#include "platform/afx/gdiobj.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/afx/wnd.h"
#include "platform/base/session_part.h"
#include "platform/user/hooks.h"

class CDialog;

namespace afx {

struct AfxState {
    std::unordered_map<HWND, CWnd*> permanentWnds;
    CTempMap<CWnd> temporaryWnds;
    CTempMap<CDC> temporaryDCs;
    CTempMap<CGdiObject> temporaryGdiObjects;
    MSG currentMessage{};
    // The object whose window is being created, attached by the creation hook
    // to the new window before the window's first message.
    CWnd* creating = nullptr;
    HHOOK creationHook = nullptr;
    // The dialog whose window a template is being made into.
    CDialog* pendingDialog = nullptr;
    HHOOK dialogHook = nullptr;
    // Names handed out by AfxRegisterWndClass, alive as long as their classes.
    std::set<std::string> classNames;
};

inline AfxState& Afx() { return plat::SessionPart<AfxState>::Get(); }
// Null outside a session: for wrappers that outlive it.
inline AfxState* AfxIfAny() { return plat::SessionPart<AfxState>::Find(); }

}  // namespace afx
