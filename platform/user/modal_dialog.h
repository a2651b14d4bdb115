// What the dialog manager offers the class library's modal dialogs, and its
// own parts share: the focus rule of dialogs, the end of a modal run and the
// owner of a modal dialog.
#pragma once

#include "platform/base/types.h"

namespace plat {

// A rectangle in dialog units, in pixels of a font with these base units
// (a quarter of the average character width, an eighth of the cell height).
RECT DialogUnitsToPixels(const RECT& units, SIZE baseUnits);

// Gives the control the focus as the dialog keys do: an edit's text is selected.
void FocusDialogControl(HWND control);

// Whether EndDialog was called for the dialog, and with which result.
bool DialogEnded(HWND dialog, INT_PTR* result);

// The owner of a modal dialog while it runs. With a parent, the parent's
// top-level window owns the dialog and is disabled until Restore. Without
// one, nothing is disabled, and the program's topmost visible unowned window
// (its backdrop) owns the dialog, so that raising that window raises the
// dialog above it instead of hiding it.
class ModalOwner {
public:
    explicit ModalOwner(HWND parent);
    ~ModalOwner() { Restore(); }
    ModalOwner(const ModalOwner&) = delete;
    ModalOwner& operator=(const ModalOwner&) = delete;

    HWND Owner() const { return m_owner; }
    // Enables the owner again, if this disabled it; before the dialog is
    // destroyed, so that the owner can take the activation back.
    void Restore();

private:
    HWND m_owner = nullptr;
    bool m_disabled = false;
};

}  // namespace plat
