#include "platform/base/handles.h"

#include <array>
#include <cstdint>
#include <new>
#include <unordered_map>

namespace plat {
namespace {

constexpr std::size_t kKindCount = std::size_t(HandleKind::Icon) + 1;

// Far from small integers, so that a resource ordinal or a count passed by
// mistake is never taken for a handle.
constexpr std::uintptr_t kFirstHandle = 0x10000;

class Registry {
public:
    void* Add(std::unique_ptr<HandleObject> object, bool permanent)
    {
        const std::uintptr_t value = m_next++;
        if (!permanent)
            ++m_live[Index(object->Kind())];
        m_entries.emplace(value, Entry{std::move(object), permanent});
        return reinterpret_cast<void*>(value);
    }

    HandleObject* Find(const void* handle) const
    {
        const auto found = m_entries.find(Key(handle));
        return found == m_entries.end() ? nullptr : found->second.object.get();
    }

    std::unique_ptr<HandleObject> Remove(const void* handle)
    {
        const auto found = m_entries.find(Key(handle));
        if (found == m_entries.end() || found->second.permanent)
            return nullptr;
        std::unique_ptr<HandleObject> object = std::move(found->second.object);
        m_entries.erase(found);
        --m_live[Index(object->Kind())];
        return object;
    }

    bool IsPermanent(const void* handle) const
    {
        const auto found = m_entries.find(Key(handle));
        return found != m_entries.end() && found->second.permanent;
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
    struct Entry {
        std::unique_ptr<HandleObject> object;
        bool permanent;
    };

    static std::uintptr_t Key(const void* handle) { return reinterpret_cast<std::uintptr_t>(handle); }
    static std::size_t Index(HandleKind kind) { return std::size_t(kind); }

    std::unordered_map<std::uintptr_t, Entry> m_entries;
    std::uintptr_t m_next = kFirstHandle;
    std::array<std::size_t, kKindCount> m_live{};
};

// Built in static storage and never destroyed: objects with static storage
// duration (a global bitmap wrapper, say) release their handles during exit,
// possibly after a function-local static registry would already be gone.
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

HandleObject* LookupHandle(const void* handle)
{
    return handle ? TheRegistry().Find(handle) : nullptr;
}

std::unique_ptr<HandleObject> UnregisterHandle(const void* handle)
{
    return handle ? TheRegistry().Remove(handle) : nullptr;
}

bool IsPermanentHandle(const void* handle)
{
    return handle && TheRegistry().IsPermanent(handle);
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
