// The caption static of the skinned dialogs: a text static whose text and
// background colours its dialog applies when the static paints, optionally
// in a bold or larger variant of the dialog font. It draws nothing itself.
#pragma once

#include <memory>

#include "platform/afx/gdiobj.h"
#include "platform/afx/static.h"
#include "platform/base/types.h"

// Always made on the heap and owned by its window: it deletes itself, with
// its font, when the window goes.
class CColorStatic : public CStatic {
public:
    CColorStatic();
    ~CColorStatic() override;

    // Sets the text colour; a height in pixels (0 keeps the dialog font's)
    // or the bold flag also give the static its own variant of the dialog font.
    void SetStyle(COLORREF crText, BOOL bBold, int nHeight);

    COLORREF m_crBack = RGB(203, 189, 167);
    COLORREF m_crText = RGB(0, 0, 0);
    std::unique_ptr<CFont> m_pFont;  // the font SetStyle made, null while the static uses the dialog's

protected:
    void OnNcDestroy();

    DECLARE_MESSAGE_MAP()
};

// Styles the caption static nID of the dialog as CColorStatic::SetStyle does;
// an id that names no caption static of the dialog is ignored.
void SetLabelStyle(UINT nID, CWnd* pDialog, COLORREF crText, BOOL bBold, int nHeight);
