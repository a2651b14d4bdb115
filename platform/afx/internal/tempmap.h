// Temporary wrappers: when code asks for the library object of a handle that
// no object of its own wraps (the DC of a paint message, the bitmap a
// SelectObject gave back), the library makes a wrapper, keeps it in a map
// and frees it at idle time, in AfxDeleteTempObjects. A wrapper never
// destroys its handle: it is detached before it is freed.
#pragma once

#include <memory>
#include <unordered_map>

// Frees every temporary wrapper of every map. The message loop calls it when
// it has nothing else to do; pointers to temporary wrappers are good until then.
void AfxDeleteTempObjects();

namespace afx {

// TObject needs Detach(), which lets go of the handle without destroying it.
template <class TObject>
class CTempMap final {
public:
    CTempMap() = default;
    ~CTempMap() { DeleteTemporaries(); }
    CTempMap(const CTempMap&) = delete;
    CTempMap& operator=(const CTempMap&) = delete;

    TObject* Lookup(const void* handle) const
    {
        const auto found = m_objects.find(handle);
        return found == m_objects.end() ? nullptr : found->second.get();
    }

    TObject* Add(const void* handle, std::unique_ptr<TObject> object)
    {
        TObject* added = object.get();
        m_objects[handle] = std::move(object);
        return added;
    }

    void DeleteTemporaries()
    {
        for (auto& entry : m_objects)
            entry.second->Detach();
        m_objects.clear();
    }

private:
    std::unordered_map<const void*, std::unique_ptr<TObject>> m_objects;
};

}  // namespace afx
