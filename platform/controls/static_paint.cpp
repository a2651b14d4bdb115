/*
 * Paints a static control: the parent's colours are fetched first, then the style chooses between
 * a bitmap and text. Both paths cover the whole client area before drawing on it. Everything comes
 * from the arguments or the window, so nothing is kept between paints.
 */
#include <string>

#include "platform/controls/internal/control_colors.h"
#include "platform/controls/internal/static_state.h"
#include "platform/gdi/text.h"
#include "platform/user/metrics.h"
#include "platform/user/window.h"

namespace plat {

namespace {

// SS_TYPEMASK covers a number, not separate flags, so the type is compared whole; types other than
// centre and right stay left-aligned.
UINT TextFormat(DWORD style)
{
    UINT format = DT_WORDBREAK | DT_EXPANDTABS;
    switch (style & SS_TYPEMASK) {
    case SS_CENTER:
        format |= DT_CENTER;
        break;
    case SS_RIGHT:
        format |= DT_RIGHT;
        break;
    default:
        break;
    }
    if (style & SS_NOPREFIX)
        format |= DT_NOPREFIX;
    // A text static that centres its image centres its one line vertically.
    if (style & SS_CENTERIMAGE)
        format = (format & ~DT_WORDBREAK) | DT_SINGLELINE | DT_VCENTER;
    return format;
}

void PaintText(HWND hwnd, HDC hdc, const StaticState& state, const RECT& client)
{
    // The extra character holds the terminating null, and the returned length trims it off again:
    // "OK" needs 3 and ends as 2.
    std::string text(std::size_t(GetWindowTextLength(hwnd)) + 1, '\0');
    text.resize(std::size_t(GetWindowText(hwnd, text.data(), int(text.size()))));
    if (text.empty())
        return;
    const SelectedObject font(hdc, FontOrSystem(state.font));
    // Runs after the parent has answered with its colours, so grey wins on a disabled control.
    if (!IsWindowEnabled(hwnd))
        SetTextColor(hdc, GetSysColor(COLOR_GRAYTEXT));
    RECT area = client;
    DrawText(hdc, text.c_str(), int(text.size()), &area, TextFormat(DWORD(GetWindowLong(hwnd, GWL_STYLE))));
}

COLORREF TopLeftPixel(HDC hdc, HBITMAP bitmap)
{
    const HDC memory = CreateCompatibleDC(hdc);
    COLORREF color;
    {
        // The inner scope ends the selection before the DC goes; PaintBitmap later selects the
        // same bitmap into a DC of its own.
        const SelectedObject selected(memory, bitmap);
        color = GetPixel(memory, 0, 0);
    }
    DeleteDC(memory);
    return color;
}

void PaintBitmap(HWND hwnd, HDC hdc, const StaticState& state, const ControlColors& colors, const RECT& client)
{
    BITMAP info{};
    // No image, or a handle GetObject cannot describe, leaves plain background.
    if (!state.image || !GetObject(state.image, sizeof info, &info)) {
        colors.Fill(hdc, client);
        return;
    }
    POINT at{0, 0};
    if (GetWindowLong(hwnd, GWL_STYLE) & SS_CENTERIMAGE) {
        // Around a centred picture the control shows the picture's corner colour.
        const OwnedGdi<HBRUSH> corner(CreateSolidBrush(TopLeftPixel(hdc, state.image)));
        FillRect(hdc, &client, corner.get());
        // The client area starts at 0, so right is its width: 100 with a picture 40 wide gives x =
        // 30, and one 160 wide gives -30, cropping both sides alike.
        at = {(client.right - info.bmWidth) / 2, (client.bottom - info.bmHeight) / 2};
    } else {
        colors.Fill(hdc, client);
    }
    const HDC memory = CreateCompatibleDC(hdc);
    {
        const SelectedObject selected(memory, state.image);
        BitBlt(hdc, at.x, at.y, info.bmWidth, info.bmHeight, memory, 0, 0, SRCCOPY);
    }
    DeleteDC(memory);
}

}  // namespace

void PaintStatic(HWND hwnd, HDC hdc, const StaticState& state)
{
    RECT client;
    GetClientRect(hwnd, &client);
    const ControlColors colors(hwnd, hdc, WM_CTLCOLORSTATIC, COLOR_BTNFACE);
    if ((GetWindowLong(hwnd, GWL_STYLE) & SS_TYPEMASK) == SS_BITMAP) {
        PaintBitmap(hwnd, hdc, state, colors, client);
    } else {
        colors.Fill(hdc, client);
        PaintText(hwnd, hdc, state, client);
    }
}

}  // namespace plat
