// CBitmapButton: an owner-drawn button that shows one bitmap per state:
// released, pressed, focused and disabled. Only the released face is
// required; a missing face shows the released one.
#pragma once

#include "platform/afx/button.h"
#include "platform/afx/gdiobj.h"

class CBitmapButton : public CButton {
public:
    // From bitmap resources; 0 or null leaves a face out. FALSE when the released face is missing.
    BOOL LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel = 0, UINT nIDBitmapResourceFocus = 0,
                     UINT nIDBitmapResourceDisabled = 0);
    BOOL LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel = nullptr,
                     LPCSTR lpszBitmapResourceFocus = nullptr, LPCSTR lpszBitmapResourceDisabled = nullptr);
    // Takes over the dialog's control nID and loads the bitmaps named by its
    // text followed by "U" (released) and "D" (pressed), then takes their size.
    BOOL AutoLoad(UINT nID, CWnd* pParent);
    // Gives the button the size of its released face, keeping its top-left corner.
    void SizeToContent();

    void DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct) override;

protected:
    CBitmap m_bitmap;
    CBitmap m_bitmapSel;
    CBitmap m_bitmapFocus;
    CBitmap m_bitmapDisabled;

private:
    BOOL LoadFaces(LPCSTR released, LPCSTR pressed, LPCSTR focused, LPCSTR disabled);
};
