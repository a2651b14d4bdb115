/*
 * Finds the handler for a message by walking message maps from the most derived class to the root,
 * and runs command handlers found that way; the root's empty map ends the walk.
 */
#include "platform/afx/cmdtarget.h"

namespace afx {

const AFX_MSGMAP_ENTRY* FindMessageEntry(const AFX_MSGMAP* map, UINT message, UINT code, UINT id)
{
    // The first match wins, so a derived class's entry hides its base's.
    for (; map; map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        for (const AFX_MSGMAP_ENTRY* entry = map->lpEntries; entry && entry->pfn; ++entry) {
            if (entry->nMessage != message)
                continue;
            if (message != WM_COMMAND && message != WM_NOTIFY)
                return entry;
            // Ids match as an inclusive range: nID 100 with nLastID 109 accepts 100 through 109.
            if (entry->nCode == code && id >= entry->nID && id <= entry->nLastID)
                return entry;
        }
    }
    return nullptr;
}

}  // namespace afx

const AFX_MSGMAP* CCmdTarget::GetThisMessageMap()
{
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, nullptr}};
    static const AFX_MSGMAP map = {nullptr, entries};
    return &map;
}

const AFX_MSGMAP* CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

BOOL CCmdTarget::OnCmdMsg(UINT nID, int nCode)
{
    const AFX_MSGMAP_ENTRY* entry = afx::FindMessageEntry(GetMessageMap(), WM_COMMAND, UINT(nCode), nID);
    if (!entry)
        return FALSE;
    LRESULT result = 0;
    return entry->pfn(this, 0, 0, &result);
}
