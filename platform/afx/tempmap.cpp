/*
 * Frees the temporary window, DC and GDI object wrappers, ending pointers to them.
 */
#include "platform/afx/internal/tempmap.h"

#include "platform/afx/afx_state.h"

void AfxDeleteTempObjects()
{
    afx::AfxState& state = afx::Afx();
    state.temporaryWnds.DeleteTemporaries();
    state.temporaryDCs.DeleteTemporaries();
    state.temporaryGdiObjects.DeleteTemporaries();
}
