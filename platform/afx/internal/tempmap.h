// Temporary wrappers: when code asks for the library object of a handle that
// no object of its own wraps (the DC of a paint message, the bitmap a
// SelectObject gave back), the library makes a wrapper, keeps it in a map
// and frees it at idle time, in AfxDeleteTempObjects. A wrapper never
// destroys its handle: it is detached before it is freed. Freed wrappers are
// kept, with their places in the map, for the next ones: a paint makes the
// same few on every frame.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <typeinfo>
#include <unordered_map>
#include <vector>

// Frees every temporary wrapper of every map. The message loop calls it when
// it has nothing else to do; pointers to temporary wrappers are good until then.
void AfxDeleteTempObjects();

namespace afx {

// TObject needs Detach(), which lets go of the handle without destroying it.
template <class TObject>
class CTempMap final {
public:
    CTempMap() { m_spares.reserve(kSpares); }
    ~CTempMap() { DeleteTemporaries(); }
    CTempMap(const CTempMap&) = delete;
    CTempMap& operator=(const CTempMap&) = delete;

    TObject* Lookup(const void* handle) const
    {
        for (const Recent& recent : m_recent)
            if (recent.handle == handle && handle)
                return recent.object;
        const auto found = m_objects.find(handle);
        if (found == m_objects.end())
            return nullptr;
        Remember(handle, found->second.get());
        return found->second.get();
    }

    TObject* Add(const void* handle, std::unique_ptr<TObject> object)
    {
        TObject* added = object.get();
        m_objects[handle] = std::move(object);
        Remember(handle, added);
        return added;
    }

    // A freed wrapper of exactly class T made the handle's, or null when none
    // is kept; the caller then attaches the handle.
    template <class T>
    T* Reuse(const void* handle)
    {
        for (auto it = m_spares.begin(); it != m_spares.end(); ++it) {
            if (typeid(*it->mapped()) == typeid(T)) {
                Node node = std::move(*it);
                m_spares.erase(it);
                node.key() = handle;
                T* object = static_cast<T*>(node.mapped().get());
                m_objects.insert(std::move(node));
                Remember(handle, object);
                return object;
            }
        }
        return nullptr;
    }

    void DeleteTemporaries()
    {
        m_recent = {};
        while (!m_objects.empty()) {
            Node node = m_objects.extract(m_objects.begin());
            node.mapped()->Detach();
            // The spares follow what is asked for now: the oldest make room.
            if (m_spares.size() == kSpares)
                m_spares.erase(m_spares.begin());
            m_spares.push_back(std::move(node));
        }
    }

private:
    // The wrappers found last: a paint asks for the same two or three again
    // and again (the bitmaps a SelectObject gives back in turn).
    struct Recent {
        const void* handle = nullptr;
        TObject* object = nullptr;
    };

    void Remember(const void* handle, TObject* object) const
    {
        m_recent[1] = m_recent[0];
        m_recent[0] = {handle, object};
    }

    using Map = std::unordered_map<const void*, std::unique_ptr<TObject>>;
    using Node = typename Map::node_type;
    static constexpr std::size_t kSpares = 16;

    Map m_objects;
    std::vector<Node> m_spares;
    mutable std::array<Recent, 2> m_recent{};
};

}  // namespace afx
