// Tourbelin's entry point. The screens are not built yet: for now the program
// checks that every resource it carries can be found and says what is there.
#include <cstdio>

#include "platform/user/resources.h"

namespace {

struct ResourceGroup {
    const char* pszWhat;
    LPCSTR pszType;
    UINT nFirst;
    UINT nCount;
};

int CountFound(const ResourceGroup& group)
{
    int nFound = 0;
    for (UINT n = 0; n < group.nCount; ++n) {
        if (FindResource(nullptr, MAKEINTRESOURCE(group.nFirst + n), group.pszType) != nullptr) {
            ++nFound;
        }
    }
    return nFound;
}

}  // namespace

int main()
{
    const ResourceGroup aGroups[] = {
        {"simulation dialog", RT_DIALOG, 102, 1},
        {"catalogue dialog", RT_DIALOG, 9798, 1},
        {"particle, plate and container pictures", RT_BITMAP, 130, 3},
        {"corner button faces", RT_BITMAP, 2800, 2},
        {"tile pictures", RT_BITMAP, 3800, 15},
        {"program icon", RT_GROUP_ICON, 128, 1},
        {"catalogue documents", "RTF", 3899, 16},
    };
    std::printf("Tourbelin V:1.00 -- the drawing services, the particle model and the resources are built;\n"
                "the screens come next. Resources found:\n");
    bool bComplete = true;
    for (const ResourceGroup& group : aGroups) {
        const int nFound = CountFound(group);
        std::printf("  %-40s %d of %u\n", group.pszWhat, nFound, group.nCount);
        bComplete = bComplete && nFound == static_cast<int>(group.nCount);
    }
    return bComplete ? 0 : 1;
}
