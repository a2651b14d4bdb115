#include "platform/afx/afx_state.h"
#include "platform/afx/internal/tempmap.h"

void AfxDeleteTempObjects()
{
    afx::AfxState& state = afx::Afx();
    state.temporaryWnds.DeleteTemporaries();
    state.temporaryDCs.DeleteTemporaries();
    state.temporaryGdiObjects.DeleteTemporaries();
}
