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
    bool IsSecond(POINT point, LONG time) const
    {
        return m_pending && time - m_time <= kDoubleClickTime &&
               std::abs(point.x - m_point.x) <= GetSystemMetrics(SM_CXDOUBLECLK) / 2 &&
               std::abs(point.y - m_point.y) <= GetSystemMetrics(SM_CYDOUBLECLK) / 2;
    }
    void Remember(POINT point, LONG time)
    {
        m_pending = true;
        m_time = time;
        m_point = point;
    }
    // After a double-click, the next press starts anew.
    void Forget() { m_pending = false; }

private:
    LONG m_time = 0;
    POINT m_point{};
    bool m_pending = false;
};

}  // namespace plat
