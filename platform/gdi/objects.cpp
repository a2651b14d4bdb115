// Selecting, describing and deleting drawing objects.
#include "platform/gdi/gdi.h"
#include "platform/gdi/internal/bitmap.h"
#include "platform/gdi/internal/dc.h"
#include "platform/gdi/internal/gdiobject.h"

HGDIOBJ SelectObject(HDC hdc, HGDIOBJ object)
{
    plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    return dc ? dc->Select(object) : nullptr;
}

// The lookup is not limited to one type, so device contexts are found as well as drawing objects;
// an unknown handle gives 0.
DWORD GetObjectType(HGDIOBJ handle)
{
    const plat::HandleObject* object = plat::LookupHandle(handle);
    if (!object)
        return 0;
    switch (object->Kind()) {
    case plat::HandleKind::DC:
        // The kind has just been checked, which is what makes this cast valid.
        return static_cast<const plat::DeviceContext*>(object)->IsMemory() ? OBJ_MEMDC : OBJ_DC;
    case plat::HandleKind::Pen:
        return OBJ_PEN;
    case plat::HandleKind::Brush:
        return OBJ_BRUSH;
    case plat::HandleKind::Font:
        return OBJ_FONT;
    case plat::HandleKind::Bitmap:
        return OBJ_BITMAP;
    default:
        return 0;
    }
}

// Asks the DC for its selection of one kind; a type that cannot be selected, such as OBJ_DC, gives
// null.
HGDIOBJ GetCurrentObject(HDC hdc, UINT type)
{
    const plat::DeviceContext* dc = plat::LookupHandleAs<plat::DeviceContext>(hdc);
    if (!dc)
        return nullptr;
    switch (type) {
    case OBJ_PEN:
        return dc->Selected(plat::HandleKind::Pen);
    case OBJ_BRUSH:
        return dc->Selected(plat::HandleKind::Brush);
    case OBJ_FONT:
        return dc->Selected(plat::HandleKind::Font);
    case OBJ_BITMAP:
        return dc->Selected(plat::HandleKind::Bitmap);
    default:
        return nullptr;
    }
}

BOOL DeleteObject(HGDIOBJ object)
{
    const plat::GdiObject* found = plat::LookupGdiObject(object);
    if (!found)
        return FALSE;
    // Stock objects report success and stay.
    if (plat::IsPermanentHandle(object))
        return TRUE;
    // Refused while selected, so that no DC is left holding a deleted object. This comes after the
    // stock test because a stock object reports success even when selected.
    if (found->Selections() > 0)
        return FALSE;
    // The handle is unregistered before RecycleBitmap receives the result, so found must not be
    // used from here on.
    plat::RecycleBitmap(plat::UnregisterHandle(object));
    return TRUE;
}

int GetObject(HGDIOBJ object, int size, LPVOID buffer)
{
    const plat::GdiObject* found = plat::LookupGdiObject(object);
    return found ? found->Describe(size, buffer) : 0;
}
