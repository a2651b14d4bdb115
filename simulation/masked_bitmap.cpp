#include "simulation/masked_bitmap.h"

#include "platform/gdi/gdi.h"

CMaskedBitmap::~CMaskedBitmap()
{
    if (m_hMask)
        ::DeleteObject(m_hMask);
}

void CMaskedBitmap::ReadSize()
{
    if (m_nWidth != 0 && m_nHeight != 0)
        return;
    // Left zero when no picture is loaded, so the sizes stay 0.
    BITMAP bm{};
    GetBitmap(&bm);
    m_nWidth = bm.bmWidth;
    m_nHeight = bm.bmHeight;
}

int CMaskedBitmap::GetWidth()
{
    ReadSize();
    return m_nWidth;
}

int CMaskedBitmap::GetHeight()
{
    ReadSize();
    return m_nHeight;
}

bool CMaskedBitmap::HasPicture()
{
    return GetWidth() != 0 && GetHeight() != 0;
}

void CMaskedBitmap::CreateMask(HDC hDC)
{
    if (!HasPicture())
        return;
    if (m_hMask)
        ::DeleteObject(m_hMask);

    HDC hdcMask = ::CreateCompatibleDC(hDC);
    HDC hdcPicture = ::CreateCompatibleDC(hDC);
    m_hMask = ::CreateBitmap(GetWidth(), GetHeight(), 1, 1, nullptr);
    HGDIOBJ hOldMask = ::SelectObject(hdcMask, m_hMask);
    HGDIOBJ hOldPicture = ::SelectObject(hdcPicture, m_hObject);

    // Colour to monochrome: pixels of the source's background colour become 1.
    ::SetBkColor(hdcPicture, ::GetPixel(hdcPicture, 0, 0));
    ::BitBlt(hdcMask, 0, 0, GetWidth(), GetHeight(), hdcPicture, 0, 0, SRCCOPY);

    ::SelectObject(hdcMask, hOldMask);
    ::SelectObject(hdcPicture, hOldPicture);
    ::DeleteDC(hdcMask);
    ::DeleteDC(hdcPicture);
}

void CMaskedBitmap::DrawTransparent(HDC hDC, int x, int y)
{
    if (!HasPicture())
        return;
    if (!m_hMask)
        CreateMask(hDC);
    const int nWidth = GetWidth();
    const int nHeight = GetHeight();

    // The picture is composed on a copy of the target area, so the target
    // never shows a half-finished state.
    HDC hdcScratch = ::CreateCompatibleDC(hDC);
    HBITMAP hbmScratch = ::CreateBitmap(nWidth, nHeight, UINT(::GetDeviceCaps(hDC, PLANES)),
                                        UINT(::GetDeviceCaps(hDC, BITSPIXEL)), nullptr);
    HGDIOBJ hOldScratch = ::SelectObject(hdcScratch, hbmScratch);
    ::BitBlt(hdcScratch, 0, 0, nWidth, nHeight, hDC, x, y, SRCCOPY);

    HDC hdcPicture = ::CreateCompatibleDC(hDC);
    HGDIOBJ hOldPicture = ::SelectObject(hdcPicture, m_hObject);
    HDC hdcMask = ::CreateCompatibleDC(hDC);
    HGDIOBJ hOldMask = ::SelectObject(hdcMask, m_hMask);

    // Monochrome to colour: the mask's 1 bits become white, its 0 bits black
    // (the default text colour).
    ::SetBkColor(hdcScratch, RGB(255, 255, 255));
    // Where the mask is white: target ^ picture ^ picture, the target itself;
    // where it is black: 0 ^ picture, the picture.
    ::BitBlt(hdcScratch, 0, 0, nWidth, nHeight, hdcPicture, 0, 0, SRCINVERT);
    ::BitBlt(hdcScratch, 0, 0, nWidth, nHeight, hdcMask, 0, 0, SRCAND);
    ::BitBlt(hdcScratch, 0, 0, nWidth, nHeight, hdcPicture, 0, 0, SRCINVERT);

    ::BitBlt(hDC, x, y, nWidth, nHeight, hdcScratch, 0, 0, SRCCOPY);

    ::SelectObject(hdcScratch, hOldScratch);
    ::SelectObject(hdcPicture, hOldPicture);
    ::SelectObject(hdcMask, hOldMask);
    ::DeleteObject(hbmScratch);
    ::DeleteDC(hdcScratch);
    ::DeleteDC(hdcPicture);
    ::DeleteDC(hdcMask);
}

void CMaskedBitmap::DrawTransparent(CDC* pDC, int x, int y)
{
    DrawTransparent(pDC->GetSafeHdc(), x, y);
}
