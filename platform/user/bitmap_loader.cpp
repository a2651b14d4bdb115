// LoadBitmap: a BMP resource decoded into a new device bitmap.
#include "platform/gdi/gdi.h"
#include "platform/user/internal/dib.h"
#include "platform/user/internal/resource_data.h"
#include "platform/user/resources.h"

HBITMAP LoadBitmap(HINSTANCE, LPCSTR name)
{
    const std::optional<plat::DecodedImage> image = plat::DecodeBmp(plat::ResourceBytes(name, RT_BITMAP));
    if (!image) {
        return nullptr;
    }
    return CreateBitmap(image->m_nWidth, image->m_nHeight, 1, 32, image->m_pixels.data());
}
