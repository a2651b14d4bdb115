// Loading bitmaps from the program's resources; kept apart so that code
// which never loads one does not need the resource table.
#include "platform/afx/gdiobj.h"
#include "platform/user/resources.h"

BOOL CBitmap::LoadBitmap(UINT nIDResource)
{
    return LoadBitmap(MAKEINTRESOURCE(nIDResource));
}

BOOL CBitmap::LoadBitmap(LPCSTR lpszResourceName)
{
    return AttachNew(::LoadBitmap(nullptr, lpszResourceName));
}
