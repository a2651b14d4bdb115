/*
 * Keeps one DialogState per dialog window in a map held by the user state. Pointers and references
 * to an entry survive later insertions but not ForgetDialogState.
 */
#include "platform/user/internal/dialog_state.h"

#include <unordered_map>

#include "platform/user/user_state.h"

namespace plat {

namespace {

std::unordered_map<HWND, DialogState>& States() { return User().dialogs; }

}  // namespace

DialogState* FindDialogState(HWND dialog)
{
    const auto found = States().find(dialog);
    return found == States().end() ? nullptr : &found->second;
}

// A handle that already has an entry gets that entry back, not a fresh one.
DialogState& NewDialogState(HWND dialog) { return States()[dialog]; }

void ForgetDialogState(HWND dialog) { States().erase(dialog); }

}  // namespace plat
