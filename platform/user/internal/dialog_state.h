// What the dialog manager keeps for each dialog window, from its creation to
// its WM_NCDESTROY: the font and its base units, the end of a modal run, the
// default button, and the pictures it loaded into its controls.
#pragma once

#include <vector>

#include "platform/base/types.h"
#include "platform/gdi/gdi_scope.h"

namespace plat {

struct DialogState {
    OwnedGdi<HFONT> ownedFont;  // made from the template's face and size
    HFONT font = nullptr;           // the font WM_GETFONT answers
    SIZE baseUnits{4, 8};           // dialog-unit scale: average character width, cell height
    bool ended = false;
    INT_PTR result = -1;
    int defaultId = 0;  // set with DM_SETDEFID; 0 lets the first default push button decide
    std::vector<OwnedGdi<HBITMAP>> pictures;
};

// The state of a dialog window, or null for any other window.
DialogState* FindDialogState(HWND dialog);
DialogState& NewDialogState(HWND dialog);
// Frees the state and what it owns.
void ForgetDialogState(HWND dialog);

}  // namespace plat
