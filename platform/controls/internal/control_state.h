// Each control window's own state, made when the window is created and gone
// with its WM_NCDESTROY.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/base/types.h"

namespace plat {

template <class TState>
class ControlStates {
public:
    TState& Create(HWND hwnd)
    {
        auto& slot = m_states[hwnd];
        slot = std::make_unique<TState>();
        return *slot;
    }
    // Null for a window of another class, or one not yet created.
    TState* Find(HWND hwnd) const
    {
        const auto found = m_states.find(hwnd);
        return found == m_states.end() ? nullptr : found->second.get();
    }
    void Erase(HWND hwnd) { m_states.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<TState>> m_states;
};

}  // namespace plat
