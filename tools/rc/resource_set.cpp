/*
 * Keeps compiled resources in the order they are added and throws a CompileError on a repeat,
 * before the list changes.
 */
#include "tools/rc/resource_set.h"

#include <algorithm>

namespace rc {

void ResourceSet::Add(Resource resource, const SourcePos& pos)
{
    // One name may recur under another type or language; only all three together clash.
    const bool bDuplicate = std::any_of(m_resources.begin(), m_resources.end(), [&](const Resource& other) {
        return other.m_type == resource.m_type && other.m_name == resource.m_name &&
               other.m_nLanguage == resource.m_nLanguage;
    });
    if (bDuplicate) {
        throw CompileError(pos, "resource " + resource.m_name.Describe() + " of type " + resource.m_type.Describe() +
                                    " is defined twice");
    }
    m_resources.push_back(std::move(resource));
}

}  // namespace rc
