// CBackdropWnd: the full-screen window behind the program's screens, with
// the corner button that switches to the other screen.
#pragma once

#include "backdrop/gradient_wnd.h"
#include "platform/afx/bitmap_button.h"

inline constexpr UINT IDC_SWITCH = 101;

class CBackdropWnd : public CGradientWnd {
public:
    // Creates, shows and enables the backdrop with its button.
    CBackdropWnd();

    CBitmapButton m_btnSwitch;

protected:
    // The backdrop itself ignores the mouse; only its button takes it.
    UINT OnNcHitTest(CPoint point);
    // Ends the running screen with IDSWITCH.
    void OnSwitch();

    DECLARE_MESSAGE_MAP()
};

// The program's one backdrop; null until the application makes it.
extern CBackdropWnd* g_pBackdrop;
