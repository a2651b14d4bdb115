#include "platform/controls/internal/text_caret.h"
#include "platform/user/timers.h"

namespace plat {

namespace {

constexpr UINT kBlinkPeriod = 500;

}  // namespace

void TextCaret::Focus(HWND hwnd, bool gained)
{
    m_focused = gained;
    m_on = gained;
    if (gained)
        SetTimer(hwnd, kTimer, kBlinkPeriod, nullptr);
    else
        KillTimer(hwnd, kTimer);
    InvalidateRect(hwnd, nullptr, FALSE);
}

void TextCaret::Restart(HWND hwnd)
{
    if (!m_focused)
        return;
    m_on = true;
    SetTimer(hwnd, kTimer, kBlinkPeriod, nullptr);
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
