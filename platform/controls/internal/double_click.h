// Telling a double-click from two clicks, for controls that see only
// presses: the second press comes soon after the first and near it.
#pragma once

#include <cstdlib>

#include "platform/base/types.h"
#include "platform/user/metrics.h"

namespace plat {

inline constexpr LONG kDoubleClickTime = 500;

class ClickHistory {
public:
    // True when this press makes a double-click with the one before, after
    // which the next press starts anew; else it is remembered as a first.
    bool Press(POINT point, LONG time)
    {
        if (IsSecond(point, time)) {
            Forget();
            return true;
        }
        m_pending = true;
        m_time = time;
        m_point = point;
        return false;
    }
    // A press elsewhere: the next one on the text is a first.
    void Forget() { m_pending = false; }

private:
    bool IsSecond(POINT point, LONG time) const
    {
        return m_pending && time - m_time <= kDoubleClickTime &&
               std::abs(point.x - m_point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(point.y - m_point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    }

    LONG m_time = 0;
    POINT m_point{};
    bool m_pending = false;
};

}  // namespace plat
