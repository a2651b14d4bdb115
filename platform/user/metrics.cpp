/*
 * Answers what programs ask about the look and size of the desktop. Sizes are fixed numbers except
 * for the screen's, which is asked of the display at each call. Colours come from the table in the
 * user state, which SetSysColors changes in place, so the next GetSysColor, and with it the next
 * painted frame, sees the new value.
 */
#include "platform/user/metrics.h"

#include <array>

#include "platform/user/display_link.h"
#include "platform/user/user_state.h"

namespace plat {

// The place in the list is the COLOR_ index, so an entry left out would shift the colours after
// it; place 15 is COLOR_BTNFACE.
std::array<COLORREF, 25> DefaultSysColors()
{
    return {
        RGB(192, 192, 192),  // COLOR_SCROLLBAR
        RGB(0, 128, 128),    // COLOR_BACKGROUND
        RGB(0, 0, 128),      // COLOR_ACTIVECAPTION
        RGB(128, 128, 128),  // COLOR_INACTIVECAPTION
        RGB(192, 192, 192),  // COLOR_MENU
        RGB(255, 255, 255),  // COLOR_WINDOW
        RGB(0, 0, 0),        // COLOR_WINDOWFRAME
        RGB(0, 0, 0),        // COLOR_MENUTEXT
        RGB(0, 0, 0),        // COLOR_WINDOWTEXT
        RGB(255, 255, 255),  // COLOR_CAPTIONTEXT
        RGB(192, 192, 192),  // COLOR_ACTIVEBORDER
        RGB(192, 192, 192),  // COLOR_INACTIVEBORDER
        RGB(128, 128, 128),  // COLOR_APPWORKSPACE
        RGB(0, 0, 128),      // COLOR_HIGHLIGHT
        RGB(255, 255, 255),  // COLOR_HIGHLIGHTTEXT
        RGB(192, 192, 192),  // COLOR_BTNFACE
        RGB(128, 128, 128),  // COLOR_BTNSHADOW
        RGB(128, 128, 128),  // COLOR_GRAYTEXT
        RGB(0, 0, 0),        // COLOR_BTNTEXT
        RGB(192, 192, 192),  // COLOR_INACTIVECAPTIONTEXT
        RGB(255, 255, 255),  // COLOR_BTNHIGHLIGHT
        RGB(0, 0, 0),        // COLOR_3DDKSHADOW
        RGB(223, 223, 223),  // COLOR_3DLIGHT
        RGB(0, 0, 0),        // COLOR_INFOTEXT
        RGB(255, 255, 225),  // COLOR_INFOBK
    };
}

namespace {

std::array<COLORREF, 25>& SysColors() { return User().sysColors; }

SIZE ScreenSize() { return CurrentDisplay().ScreenSize(); }

}  // namespace

}  // namespace plat

using namespace plat;

int GetSystemMetrics(int index)
{
    switch (index) {
    case SM_CXSCREEN:
    case SM_CXMAXIMIZED:  // no task bar: a maximised window covers the screen
        return ScreenSize().cx;
    case SM_CYSCREEN:
    case SM_CYMAXIMIZED:
        return ScreenSize().cy;
    case SM_CXVSCROLL:
    case SM_CYHSCROLL:
        return 17;
    // PaintFrame and FrameHitTest both take the caption's height from here.
    case SM_CYCAPTION:
        return 18;
    case SM_CXBORDER:
    case SM_CYBORDER:
        return 1;
    // Matches the three one-pixel rings that PaintFrame draws for a dialog frame; the border is
    // one ring and the client edge two.
    case SM_CXDLGFRAME:
    case SM_CYDLGFRAME:
        return 3;
    case SM_CXFRAME:
    case SM_CYFRAME:
        return 4;
    case SM_CXEDGE:
    case SM_CYEDGE:
        return 2;
    case SM_CXICON:
    case SM_CYICON:
    case SM_CXCURSOR:
    case SM_CYCURSOR:
        return 32;
    case SM_CXSMICON:
    case SM_CYSMICON:
        return 16;
    case SM_CXDOUBLECLK:
    case SM_CYDOUBLECLK:
        return 4;
    default:
        return 0;
    }
}

COLORREF GetSysColor(int index)
{
    // The 0 for an unknown index is also black, so a caller cannot tell the two apart.
    return index >= 0 && index < int(SysColors().size()) ? SysColors()[std::size_t(index)] : 0;
}

BOOL SetSysColors(int count, const int* indices, const COLORREF* colors)
{
    if (count < 0 || (count > 0 && (!indices || !colors)))
        return FALSE;
    // Unknown indices are skipped and the rest still set; with an index given twice, the later
    // colour stays.
    for (int i = 0; i < count; ++i)
        if (indices[i] >= 0 && indices[i] < int(SysColors().size()))
            SysColors()[std::size_t(indices[i])] = colors[i];
    return TRUE;
}

BOOL SystemParametersInfo(UINT action, UINT, LPVOID data, UINT)
{
    // Only the work area can be asked for, and data must point to a RECT.
    if (action != SPI_GETWORKAREA || !data)
        return FALSE;
    const SIZE screen = ScreenSize();
    *static_cast<RECT*>(data) = {0, 0, screen.cx, screen.cy};
    return TRUE;
}

BOOL MessageBeep(UINT)
{
    CurrentDisplay().Beep();
    return TRUE;
}
