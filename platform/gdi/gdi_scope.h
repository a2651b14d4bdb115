// Drawing objects held for a scope: an owned handle deleted at its end, and
// an object selected into a DC and put back at its end.
#pragma once

#include <memory>
#include <type_traits>

#include "platform/gdi/gdi.h"

namespace plat {

struct GdiObjectDeleter {
    void operator()(void* object) const { DeleteObject(static_cast<HGDIOBJ>(object)); }
};

template <class THandle>
using OwnedGdi = std::unique_ptr<std::remove_pointer_t<THandle>, GdiObjectDeleter>;

class SelectedObject {
public:
    SelectedObject(HDC hdc, HGDIOBJ object) : m_hdc(hdc), m_previous(object ? SelectObject(hdc, object) : nullptr) {}
    ~SelectedObject()
    {
        if (m_previous)
            SelectObject(m_hdc, m_previous);
    }
    SelectedObject(const SelectedObject&) = delete;
    SelectedObject& operator=(const SelectedObject&) = delete;

private:
    HDC m_hdc;
    HGDIOBJ m_previous;
};

}  // namespace plat
