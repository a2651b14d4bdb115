// The registry of every handle the platform hands out. A handle's value is a
// never-reused number, so looking up a stale or foreign handle finds nothing
// instead of touching freed memory. Live handles are counted for leak checks.
#pragma once

#include <cstddef>
#include <memory>

namespace plat {

enum class HandleKind { Window, DC, Bitmap, Brush, Pen, Font, Icon };

class HandleObject {
public:
    explicit HandleObject(HandleKind kind) : m_kind(kind) {}
    virtual ~HandleObject() = default;
    HandleObject(const HandleObject&) = delete;
    HandleObject& operator=(const HandleObject&) = delete;

    HandleKind Kind() const { return m_kind; }

private:
    HandleKind m_kind;
};

// Takes ownership; returns the new handle value (never null). Permanent
// objects (stock objects, shared resource icons) are not counted as live.
void* RegisterHandle(std::unique_ptr<HandleObject> object, bool permanent = false);

// The object behind a handle, or null for an unknown, stale or null handle.
HandleObject* LookupHandle(const void* handle);

template <class T>
T* LookupHandleAs(const void* handle)
{
    HandleObject* object = LookupHandle(handle);
    return object && object->Kind() == T::kKind ? static_cast<T*>(object) : nullptr;
}

// Removes a non-permanent handle and gives its object back (null if unknown).
std::unique_ptr<HandleObject> UnregisterHandle(const void* handle);

bool IsPermanentHandle(const void* handle);
// Removes a permanent handle; only the session part that made it does so, at its end.
void ReleasePermanentHandle(const void* handle);

std::size_t LiveHandleCount();
std::size_t LiveHandleCount(HandleKind kind);

}  // namespace plat
