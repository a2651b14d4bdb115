// A bitmap drawn with the colour of its top-left pixel, the key colour,
// transparent. The mask is built once, on the first transparent draw, and
// the finished picture reaches the target in a single copy.
#pragma once

#include "platform/afx/dc.h"
#include "platform/afx/gdiobj.h"
#include "platform/base/types.h"

class CMaskedBitmap : public CBitmap {
public:
    CMaskedBitmap() = default;
    ~CMaskedBitmap() override;

    // The picture's size, read from the bitmap when either cached size is 0;
    // 0 while no picture is loaded.
    int GetWidth();
    int GetHeight();

    // Builds the mask, 1 where the picture has the key colour as read
    // through a context compatible with hDC, replacing any earlier mask.
    void CreateMask(HDC hDC);

    // Draws the picture with its top-left pixel at (x, y).
    void DrawTransparent(HDC hDC, int x, int y);
    void DrawTransparent(CDC* pDC, int x, int y);

    int m_nWidth = 0;
    int m_nHeight = 0;
    HBITMAP m_hMask = nullptr;

private:
    void ReadSize();
    // Without a picture there is nothing to mask or draw.
    bool HasPicture();
};
