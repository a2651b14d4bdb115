// The caret of the edit and the rich edit: shown while the control has the
// focus, blinking on a timer of the control's own, and shown at once after
// every move, so that it never blinks off just as the user looks for it.
#pragma once

#include "platform/base/types.h"
#include "platform/user/paint.h"

namespace plat {

class TextCaret {
public:
    // Out of the way of the ids a program gives its timers.
    static constexpr UINT_PTR kTimer = 0xCA7E;

    bool Focused() const { return m_focused; }
    // Focused and in the phase of the blink that draws it.
    bool Drawn() const { return m_focused && m_on; }

    // WM_SETFOCUS and WM_KILLFOCUS: the control paints again, with or without the caret.
    void Focus(HWND hwnd, bool gained);
    // The caret moved: it shows now and its blink starts over.
    void Restart(HWND hwnd);
    // The caret's timer went off: the other phase, painted in caretRect().
    template <class CaretRect>
    void Blink(HWND hwnd, CaretRect caretRect)
    {
        if (!Toggle(hwnd))
            return;
        const RECT caret = caretRect();
        InvalidateRect(hwnd, &caret, FALSE);
    }

private:
    // False, and the timer stopped, when the control lost the focus meanwhile.
    bool Toggle(HWND hwnd);

    bool m_focused = false;
    bool m_on = false;
};

}  // namespace plat
