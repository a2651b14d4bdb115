/*
 * Gives an owner-drawn button a bitmap for each state and paints the one that fits. AutoLoad
 * attaches the object to a dialog's control, derives the bitmap names from its caption and sizes
 * the window to the released face. Both LoadBitmaps forms end in LoadFaces, whose bitmaps DrawItem
 * chooses from at each paint.
 */
#include "platform/afx/bitmap_button.h"

#include "platform/afx/cstring.h"
#include "platform/afx/dc.h"

namespace {

// Id 0 stands for no bitmap and becomes the null name that LoadFaces skips.
LPCSTR NameOf(UINT nID) { return nID ? MAKEINTRESOURCE(nID) : nullptr; }

}  // namespace

BOOL CBitmapButton::LoadFaces(LPCSTR released, LPCSTR pressed, LPCSTR focused, LPCSTR disabled)
{
    const struct {
        CBitmap& face;
        LPCSTR name;
    } faces[] = {{m_bitmap, released}, {m_bitmapSel, pressed}, {m_bitmapFocus, focused}, {m_bitmapDisabled, disabled}};
    for (const auto& [face, name] : faces) {
        // Deleted even when no new name is given, so a second load keeps no face of the earlier
        // set.
        face.DeleteObject();
        if (name)
            face.LoadBitmap(name);
    }
    // Only the released face decides success, since DrawItem falls back to it for the others.
    return m_bitmap.GetSafeHandle() ? TRUE : FALSE;
}

BOOL CBitmapButton::LoadBitmaps(UINT nIDBitmapResource, UINT nIDBitmapResourceSel, UINT nIDBitmapResourceFocus,
                                UINT nIDBitmapResourceDisabled)
{
    return LoadFaces(NameOf(nIDBitmapResource), NameOf(nIDBitmapResourceSel), NameOf(nIDBitmapResourceFocus),
                     NameOf(nIDBitmapResourceDisabled));
}

BOOL CBitmapButton::LoadBitmaps(LPCSTR lpszBitmapResource, LPCSTR lpszBitmapResourceSel,
                                LPCSTR lpszBitmapResourceFocus, LPCSTR lpszBitmapResourceDisabled)
{
    return LoadFaces(lpszBitmapResource, lpszBitmapResourceSel, lpszBitmapResourceFocus, lpszBitmapResourceDisabled);
}

BOOL CBitmapButton::AutoLoad(UINT nID, CWnd* pParent)
{
    if (!SubclassDlgItem(nID, pParent))
        return FALSE;
    CString stem;
    const int length = GetWindowTextLength();
    GetWindowText(stem.GetBuffer(length + 1), length + 1);
    stem.ReleaseBuffer();
    // A caption of "OK" loads "OKU" and "OKD".
    if (!LoadBitmaps(stem + "U", stem + "D"))
        return FALSE;
    SizeToContent();
    return TRUE;
}

void CBitmapButton::SizeToContent()
{
    BITMAP face{};
    if (!m_bitmap.GetSafeHandle() || !m_bitmap.GetBitmap(&face))
        return;
    SetWindowPos(nullptr, 0, 0, face.bmWidth, face.bmHeight, SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void CBitmapButton::DrawItem(LPDRAWITEMSTRUCT lpDrawItemStruct)
{
    const UINT state = lpDrawItemStruct->itemState;
    CBitmap* face = &m_bitmap;
    // Pressed goes before focused, and focused before disabled. A state without a bitmap falls
    // through to the next test: a pressed, focused button with no pressed bitmap shows the focused
    // one.
    if ((state & ODS_SELECTED) && m_bitmapSel.GetSafeHandle())
        face = &m_bitmapSel;
    else if ((state & ODS_FOCUS) && m_bitmapFocus.GetSafeHandle())
        face = &m_bitmapFocus;
    else if ((state & ODS_DISABLED) && m_bitmapDisabled.GetSafeHandle())
        face = &m_bitmapDisabled;
    if (!face->GetSafeHandle())
        return;
    CDC* target = CDC::FromHandle(lpDrawItemStruct->hDC);
    CDC memory;
    memory.CreateCompatibleDC(target);
    CBitmap* previous = memory.SelectObject(face);
    const RECT& item = lpDrawItemStruct->rcItem;
    // Copies without scaling, which is why SizeToContent fits the window to the bitmap.
    target->BitBlt(item.left, item.top, item.right - item.left, item.bottom - item.top, &memory, 0, 0, SRCCOPY);
    // A bitmap can be selected into only one DC at a time, so the face is released for the next
    // paint.
    memory.SelectObject(previous);
}
