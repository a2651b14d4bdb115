// CTipWnd: a one-line tip beside the mouse cursor, a pale yellow box with a
// thin black border. Show runs its own message loop while the tip is up and
// returns once the user presses or releases the left button or moves the
// mouse onto another window.
#pragma once

#include "platform/afx/wnd.h"
#include "platform/base/types.h"

class CTipWnd : public CWnd {
public:
    CTipWnd();
    ~CTipWnd() override;

    // Shows the text with the box's bottom-right corner near the screen point
    // (x, y) until the tip is dismissed; FALSE at once while a tip is shown.
    BOOL Show(int x, int y, LPCSTR pszText);

    // The window under the cursor when the tip appeared, only compared, and only during Show.
    CWnd* m_pWndUnder;

protected:
    void OnPaint();

    DECLARE_MESSAGE_MAP()

private:
    // Runs the thread's messages until one of them dismisses the tip, which it leaves in the queue.
    void RunUntilDismissed(HWND hWndUnder);
};
