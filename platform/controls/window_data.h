// State that a control class keeps for each of its windows, made on first
// use and dropped with the window's last message.
#pragma once

#include <memory>
#include <unordered_map>

#include "platform/base/types.h"

namespace plat {

template <class T>
class WindowData {
public:
    T& Of(HWND hwnd)
    {
        std::unique_ptr<T>& slot = m_data[hwnd];
        if (!slot)
            slot = std::make_unique<T>();
        return *slot;
    }
    void Drop(HWND hwnd) { m_data.erase(hwnd); }

private:
    std::unordered_map<HWND, std::unique_ptr<T>> m_data;
};

}  // namespace plat
