#include "platform/afx/tempmap.h"

#include <algorithm>
#include <vector>

namespace afx {
namespace {

std::vector<CTempMapBase*>& Maps()
{
    static std::vector<CTempMapBase*> maps;
    return maps;
}

}  // namespace

CTempMapBase::CTempMapBase()
{
    Maps().push_back(this);
}

CTempMapBase::~CTempMapBase()
{
    std::vector<CTempMapBase*>& maps = Maps();
    maps.erase(std::remove(maps.begin(), maps.end(), this), maps.end());
}

}  // namespace afx

void AfxDeleteTempObjects()
{
    for (afx::CTempMapBase* map : afx::Maps())
        map->DeleteTemporaries();
}
