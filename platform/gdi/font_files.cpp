#include "platform/gdi/font_files.h"

#include <malloc.h>

#include "platform/gdi/gdi_state.h"

namespace plat {

void CloseFontFiles()
{
    bool closed = false;
    Gdi().faces.ForEach([&closed](const std::shared_ptr<FontFace>& face) {
        closed = closed || face->IsOpen();
        face->Close();
    });
    // FreeType's faces lay among blocks still in use: without this their
    // pages would stay resident until the heap happens to reuse them.
    if (closed)
        malloc_trim(0);
}

int OpenFaceCount()
{
    int open = 0;
    Gdi().faces.ForEach([&open](const std::shared_ptr<FontFace>& face) { open += face->IsOpen() ? 1 : 0; });
    return open;
}

}  // namespace plat
