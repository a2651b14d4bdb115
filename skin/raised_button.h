// CRaisedButton: the owner-drawn push button of the skinned dialogs. A block
// of the dialog's button colour with a shaded bevel, raised when released and
// sunken when pressed, its caption centred in yellow; faded towards the
// dialog background when disabled.
#pragma once

#include "platform/afx/button.h"
#include "platform/base/types.h"

class CRaisedButton : public CButton {
public:
    // With bAutoDelete the object is owned by its window and deletes itself
    // when the window is gone.
    explicit CRaisedButton(BOOL bAutoDelete);
    ~CRaisedButton() override = default;

    // The parent gives the face colour (WM_CTLCOLORBTN sets the DC's
    // background colour), the dialog colour (WM_GETBACKCOLOR) and the font
    // (WM_GETFONT). Of the item only hDC and ODS_SELECTED are used.
    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

    BOOL m_bAutoDelete;

protected:
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()
};
