// The registry of every handle the platform hands out. A handle's value is a
// never-reused number, so looking up a stale or foreign handle finds nothing
// instead of touching freed memory. Live handles are counted for leak checks.
#pragma once

#include <cstddef>
#include <cstdint>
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

// What a lookup reads, kept by the registry beside the objects it owns: a
// handle's value is a serial number above the index of its slot, so a lookup
// is one array access, inline at every call (drawing looks handles up many
// times a frame).
namespace handle_slots {

inline constexpr unsigned kSlotBits = 24;
inline constexpr std::uintptr_t kSlotMask = (std::uintptr_t(1) << kSlotBits) - 1;

struct Slot {
    std::uintptr_t value = 0;  // 0 while free
    HandleObject* object = nullptr;
};

inline constinit const Slot* slots = nullptr;
inline constinit std::size_t count = 0;

}  // namespace handle_slots

// The object behind a handle, or null for an unknown, stale or null handle.
inline HandleObject* LookupHandle(const void* handle)
{
    const auto value = reinterpret_cast<std::uintptr_t>(handle);
    const std::size_t index = std::size_t(value & handle_slots::kSlotMask);
    if (value == 0 || index >= handle_slots::count)
        return nullptr;
    const handle_slots::Slot& slot = handle_slots::slots[index];
    return slot.value == value ? slot.object : nullptr;
}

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
