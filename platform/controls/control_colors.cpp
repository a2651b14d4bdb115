/*
 * Handles a control's dealings with its parent: it reports events as WM_COMMAND and lets the
 * parent choose the background brush, with system colours as the fallback.
 */
#include "platform/controls/internal/control_colors.h"
#include "platform/gdi/text.h"
#include "platform/user/metrics.h"
#include "platform/user/queue.h"
#include "platform/user/window.h"

namespace plat {

void NotifyParent(HWND control, UINT code)
{
    const HWND parent = GetParent(control);
    if (!parent)
        return;
    // The control's id goes in the low word and the notification code in the high word.
    SendMessage(parent, WM_COMMAND, MAKEWPARAM(GetDlgCtrlID(control), int(code)),
                LPARAM(reinterpret_cast<UINT_PTR>(control)));
}

ControlColors::ControlColors(HWND control, HDC hdc, UINT message, int backgroundColor)
{
    if (const HWND parent = GetParent(control))
        m_hBrush = reinterpret_cast<HBRUSH>(
            SendMessage(parent, message, WPARAM(reinterpret_cast<UINT_PTR>(hdc)), LPARAM(reinterpret_cast<UINT_PTR>(control))));
    if (m_hBrush)
        return;
    SetTextColor(hdc, GetSysColor(COLOR_WINDOWTEXT));
    SetBkColor(hdc, GetSysColor(backgroundColor));
    // m_fallback owns this brush; one that the parent returned is only borrowed.
    m_fallback.reset(CreateSolidBrush(GetSysColor(backgroundColor)));
    m_hBrush = m_fallback.get();
}

void ControlColors::Fill(HDC hdc, const RECT& rect) const
{
    // With NULL_BRUSH the background is left as it is.
    if (m_hBrush && m_hBrush != static_cast<HBRUSH>(GetStockObject(NULL_BRUSH)))
        FillRect(hdc, &rect, m_hBrush);
}

HFONT FontOrSystem(HFONT font) { return font ? font : static_cast<HFONT>(GetStockObject(SYSTEM_FONT)); }

}  // namespace plat
