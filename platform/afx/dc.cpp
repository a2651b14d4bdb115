/*
 * Wraps a device context handle and forwards selection and drawing to GDI. An owning object takes
 * its handle through Attach and gives it up through Detach, and the destructor deletes whatever is
 * still held. FromHandle instead finds or makes wrappers in the temporary map of the library
 * state. The SelectObject overloads share Select and wrap the previous object; solid fills and
 * frames end in one FillSolidRect, which also sets the background colour.
 */
#include "platform/afx/dc.h"

#include <algorithm>
#include <cstdint>
#include <memory>

#include "platform/afx/afx_state.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/gdi/fill.h"

namespace {

afx::CTempMap<CDC>& TempDCs() { return afx::Afx().temporaryDCs; }

LONG Clamped(std::int64_t value)
{
    return LONG(std::clamp<std::int64_t>(value, INT32_MIN, INT32_MAX));
}

RECT RectOf(int x, int y, int cx, int cy)
{
    // The sums are made in 64 bits and clamped, so x 2147483647 with cx 1 gives right 2147483647
    // and not a wrapped negative.
    return {x, y, Clamped(std::int64_t(x) + cx), Clamped(std::int64_t(y) + cy)};
}

}  // namespace

CDC::~CDC()
{
    if (m_hDC)
        ::DeleteDC(Detach());
}

CDC* CDC::FromHandle(HDC hDC)
{
    // The type is checked before the map, so a wrapper left for a handle that is no longer a DC is
    // not returned.
    const DWORD type = ::GetObjectType(hDC);
    if (type != OBJ_DC && type != OBJ_MEMDC)
        return nullptr;
    if (CDC* wrapper = TempDCs().Lookup(hDC))
        return wrapper;
    if (CDC* wrapper = TempDCs().Reuse<CDC>(hDC)) {
        wrapper->m_hDC = hDC;
        return wrapper;
    }
    auto wrapper = std::make_unique<CDC>();
    wrapper->m_hDC = hDC;
    return TempDCs().Add(hDC, std::move(wrapper));
}

BOOL CDC::Attach(HDC hDC)
{
    if (!hDC || m_hDC)
        return FALSE;
    m_hDC = hDC;
    return TRUE;
}

HDC CDC::Detach()
{
    HDC hDC = m_hDC;
    m_hDC = nullptr;
    return hDC;
}

BOOL CDC::CreateCompatibleDC(CDC* pDC)
{
    // Checked before creating, since Attach would refuse the new DC and nothing would then delete
    // it.
    if (m_hDC)
        return FALSE;
    return Attach(::CreateCompatibleDC(pDC ? pDC->m_hDC : nullptr));
}

BOOL CDC::DeleteDC()
{
    return m_hDC ? ::DeleteDC(Detach()) : FALSE;
}

HGDIOBJ CDC::Select(const CGdiObject* pObject)
{
    return pObject ? ::SelectObject(m_hDC, pObject->m_hObject) : nullptr;
}

CBitmap* CDC::SelectObject(CBitmap* pBitmap)
{
    return CBitmap::FromHandle(static_cast<HBITMAP>(Select(pBitmap)));
}

CBrush* CDC::SelectObject(CBrush* pBrush)
{
    return CBrush::FromHandle(static_cast<HBRUSH>(Select(pBrush)));
}

CPen* CDC::SelectObject(CPen* pPen)
{
    return CPen::FromHandle(static_cast<HPEN>(Select(pPen)));
}

CFont* CDC::SelectObject(CFont* pFont)
{
    return CFont::FromHandle(static_cast<HFONT>(Select(pFont)));
}

CGdiObject* CDC::SelectObject(CGdiObject* pObject)
{
    return CGdiObject::FromHandle(Select(pObject));
}

CGdiObject* CDC::SelectStockObject(int nIndex)
{
    HGDIOBJ hStock = ::GetStockObject(nIndex);
    return hStock ? CGdiObject::FromHandle(::SelectObject(m_hDC, hStock)) : nullptr;
}

CFont* CDC::GetCurrentFont() const
{
    return CFont::FromHandle(static_cast<HFONT>(::GetCurrentObject(m_hDC, OBJ_FONT)));
}

BOOL CDC::BitBlt(int x, int y, int nWidth, int nHeight, CDC* pSrcDC, int xSrc, int ySrc, DWORD dwRop)
{
    return ::BitBlt(m_hDC, x, y, nWidth, nHeight, pSrcDC ? pSrcDC->m_hDC : nullptr, xSrc, ySrc, dwRop);
}

BOOL CDC::PatBlt(int x, int y, int nWidth, int nHeight, DWORD dwRop)
{
    return ::PatBlt(m_hDC, x, y, nWidth, nHeight, dwRop);
}

void CDC::FillRect(LPCRECT lpRect, CBrush* pBrush)
{
    if (pBrush)
        ::FillRect(m_hDC, lpRect, *pBrush);
}

void CDC::FillSolidRect(LPCRECT lpRect, COLORREF clr)
{
    ::SetBkColor(m_hDC, clr);
    // A null rectangle fills nothing, though the background colour has been set by then.
    if (lpRect)
        plat::FillSolid(m_hDC, *lpRect, clr);
}

void CDC::FillSolidRect(int x, int y, int cx, int cy, COLORREF clr)
{
    const RECT rect = RectOf(x, y, cx, cy);
    FillSolidRect(&rect, clr);
}

void CDC::Draw3dRect(LPCRECT lpRect, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    if (!lpRect)
        return;
    const CRect rect(lpRect);
    Draw3dRect(rect.left, rect.top, rect.Width(), rect.Height(), clrTopLeft, clrBottomRight);
}

void CDC::Draw3dRect(int x, int y, int cx, int cy, COLORREF clrTopLeft, COLORREF clrBottomRight)
{
    // The first two strips stop one pixel short, leaving the shared corners to the second colour:
    // at 0, 0 with size 10 by 5, the top covers x 0 to 8, the left y 0 to 3, the right column is x
    // 9 and the bottom row y 4.
    FillSolidRect(x, y, cx - 1, 1, clrTopLeft);
    FillSolidRect(x, y, 1, cy - 1, clrTopLeft);
    FillSolidRect(x + cx - 1, y, 1, cy, clrBottomRight);
    FillSolidRect(x, y + cy - 1, cx, 1, clrBottomRight);
}

CPoint CDC::MoveTo(int x, int y)
{
    POINT previous{0, 0};
    ::MoveToEx(m_hDC, x, y, &previous);
    return previous;
}

CSize CDC::GetTextExtent(LPCSTR lpszString, int nCount) const
{
    SIZE size{0, 0};
    ::GetTextExtentPoint32(m_hDC, lpszString, nCount, &size);
    return size;
}
