#include "platform/user/dialog_state.h"

#include <unordered_map>


namespace plat {

namespace {

// Handle values are never reused, so a dead dialog's entry cannot be mistaken for a new one.
std::unordered_map<HWND, DialogState>& States()
{
    static std::unordered_map<HWND, DialogState> states;
    return states;
}

}  // namespace

DialogState* FindDialogState(HWND dialog)
{
    const auto found = States().find(dialog);
    return found == States().end() ? nullptr : &found->second;
}

DialogState& NewDialogState(HWND dialog) { return States()[dialog]; }

void ForgetDialogState(HWND dialog) { States().erase(dialog); }

}  // namespace plat
