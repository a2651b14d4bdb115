// The base of every object a device context can select: bitmaps, brushes,
// pens and fonts. It counts the contexts it is selected into, because an
// object still selected somewhere must not be deleted.
#pragma once

#include "platform/base/handles.h"
#include "platform/base/types.h"

namespace plat {

// Every object registered under one of these kinds derives from GdiObject.
constexpr bool IsGdiObjectKind(HandleKind kind)
{
    return kind == HandleKind::Bitmap || kind == HandleKind::Brush || kind == HandleKind::Pen ||
           kind == HandleKind::Font;
}

class GdiObject : public HandleObject {
public:
    using HandleObject::HandleObject;

    // GetObject's answer: fills up to size bytes of buffer with the object's
    // description and returns the bytes written, or with no buffer returns
    // the size of the description; 0 when the kind has none.
    virtual int Describe(int size, void* buffer) const
    {
        (void)size;
        (void)buffer;
        return 0;
    }

    int Selections() const { return m_selections; }
    void AddSelection() { ++m_selections; }
    void RemoveSelection() { --m_selections; }

private:
    int m_selections = 0;
};

inline GdiObject* LookupGdiObject(const void* handle)
{
    HandleObject* object = LookupHandle(handle);
    return object && IsGdiObjectKind(object->Kind()) ? static_cast<GdiObject*>(object) : nullptr;
}

}  // namespace plat
