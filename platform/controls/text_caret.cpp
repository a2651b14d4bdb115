#include "platform/controls/internal/text_caret.h"
#include "platform/user/timers.h"

namespace plat {

namespace {

constexpr UINT kBlinkPeriod = 500;
// A blink may wait this long for another timer's wake, such as an animation's
// next frame, rather than wake the program on its own.
constexpr UINT kBlinkSlack = 50;

}  // namespace

void TextCaret::Focus(HWND hwnd, bool gained)
{
    m_focused = gained;
    m_on = gained;
    if (gained)
        SetTimerWithSlack(hwnd, kTimer, kBlinkPeriod, kBlinkSlack);
    else
        KillTimer(hwnd, kTimer);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void TextCaret::Restart(HWND hwnd)
{
    if (!m_focused)
        return;
    m_on = true;
    SetTimerWithSlack(hwnd, kTimer, kBlinkPeriod, kBlinkSlack);
}

bool TextCaret::Toggle(HWND hwnd)
{
    if (!m_focused) {
        KillTimer(hwnd, kTimer);
        return false;
    }
    m_on = !m_on;
    return true;
}

}  // namespace plat
