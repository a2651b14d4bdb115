#include "platform/base/handles.h"

#include <array>
#include <cstdint>
#include <new>
#include <vector>

namespace plat {
namespace {

constexpr std::size_t kKindCount = std::size_t(HandleKind::Icon) + 1;

// A handle's value is a serial number above a slot index: the slot makes a
// lookup one array access, and the serial, counted up for every new handle,
// keeps values from ever repeating. The smallest value is 1 << kSlotBits,
// far from the small integers that a resource ordinal or count passed by
// mistake would be.
using handle_slots::kSlotBits;
using handle_slots::kSlotMask;
static_assert(sizeof(std::uintptr_t) >= 8, "the serial needs the upper bits of a 64-bit value");

class Registry {
public:
    void* Add(std::unique_ptr<HandleObject> object, bool permanent)
    {
        std::size_t index = 0;
        if (!m_free.empty()) {
            index = m_free.back();
            m_free.pop_back();
        } else if (m_slots.size() <= kSlotMask) {
            index = m_slots.size();
            m_slots.emplace_back();
            m_lookup.emplace_back();
            handle_slots::slots = m_lookup.data();
            handle_slots::count = m_lookup.size();
        } else {
            return nullptr;
        }
        if (!permanent)
            ++m_live[Index(object->Kind())];
        Slot& slot = m_slots[index];
        slot.object = std::move(object);
        slot.permanent = permanent;
        m_lookup[index] = {(m_serial++ << kSlotBits) | index, slot.object.get()};
        return reinterpret_cast<void*>(m_lookup[index].value);
    }

    std::unique_ptr<HandleObject> Remove(const void* handle, bool permanent = false)
    {
        const std::size_t index = SlotOf(handle);
        if (index == kNoSlot || m_slots[index].permanent != permanent)
            return nullptr;
        Slot& slot = m_slots[index];
        std::unique_ptr<HandleObject> object = std::move(slot.object);
        m_lookup[index] = {};
        slot.permanent = false;
        m_free.push_back(index);
        if (!permanent)
            --m_live[Index(object->Kind())];
        return object;
    }

    bool IsPermanent(const void* handle) const
    {
        const std::size_t index = SlotOf(handle);
        return index != kNoSlot && m_slots[index].permanent;
    }

    std::size_t Live() const
    {
        std::size_t total = 0;
        for (std::size_t count : m_live)
            total += count;
        return total;
    }

    std::size_t Live(HandleKind kind) const { return m_live[Index(kind)]; }

private:
    struct Slot {
        std::unique_ptr<HandleObject> object;
        bool permanent = false;
    };

    static std::uintptr_t Key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }
    static std::size_t Index(HandleKind kind) { return std::size_t(kind); }

    static constexpr std::size_t kNoSlot = ~std::size_t(0);

    // The index of a handle's live slot, or kNoSlot.
    std::size_t SlotOf(const void* handle) const
    {
        const std::uintptr_t value = Key(handle);
        const std::size_t index = std::size_t(value & kSlotMask);
        const bool live = value != 0 && index < m_lookup.size() && m_lookup[index].value == value;
        return live ? index : kNoSlot;
    }

    std::vector<Slot> m_slots;
    // The values and objects of the slots, as lookups read them.
    std::vector<handle_slots::Slot> m_lookup;
    std::vector<std::size_t> m_free;
    std::uintptr_t m_serial = 1;
    std::array<std::size_t, kKindCount> m_live{};
};

// Outside the session, built in static storage and never destroyed: objects
// with static storage duration (a global bitmap wrapper, say) release their
// handles during exit, after the session has ended.
Registry& TheRegistry()
{
    alignas(Registry) static std::byte storage[sizeof(Registry)];
    static Registry* const registry = new (storage) Registry;
    return *registry;
}

}  // namespace

void* RegisterHandle(std::unique_ptr<HandleObject> object, bool permanent)
{
    if (!object)
        return nullptr;
    return TheRegistry().Add(std::move(object), permanent);
}

std::unique_ptr<HandleObject> UnregisterHandle(const void* handle)
{
    return handle ? TheRegistry().Remove(handle) : nullptr;
}

bool IsPermanentHandle(const void* handle)
{
    return handle && TheRegistry().IsPermanent(handle);
}

void ReleasePermanentHandle(const void* handle)
{
    if (handle)
        TheRegistry().Remove(handle, true);
}

std::size_t LiveHandleCount()
{
    return TheRegistry().Live();
}

std::size_t LiveHandleCount(HandleKind kind)
{
    return TheRegistry().Live(kind);
}

}  // namespace plat
