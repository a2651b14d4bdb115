/*
 * Ties drawing handles to wrapper objects in two ways. The Create functions make a handle and pass
 * it to AttachNew, which leaves the wrapper owning it until it is detached or deleted. The
 * FromHandle functions ask for the handle's type and go through WrapperOf, which finds or makes a
 * temporary wrapper in one map shared by all the object classes. Those only borrow the handle: the
 * map detaches them before letting them go, so the destructor finds nothing to delete.
 */
#include "platform/afx/gdiobj.h"

#include <cstdlib>
#include <cstring>
#include <memory>

#include "platform/afx/afx_state.h"
#include "platform/afx/dc.h"
#include "platform/afx/internal/tempmap.h"
#include "platform/base/muldiv.h"
#include "platform/gdi/screen_dpi.h"

namespace {

afx::CTempMap<CGdiObject>& TempObjects() { return afx::Afx().temporaryGdiObjects; }

template <class T>
CGdiObject* NewWrapper(HGDIOBJ hObject)
{
    // A spare was detached when it was freed, so on both paths the wrapper comes back without a
    // handle and WrapperOf has to fill it in.
    CGdiObject* wrapper = TempObjects().Reuse<T>(hObject);
    if (!wrapper)
        wrapper = TempObjects().Add(hObject, std::make_unique<T>());
    return wrapper;
}

// A wrapper of the class that matches the handle, so that the typed
// FromHandle functions hand out objects of their own class.
CGdiObject* NewWrapper(HGDIOBJ hObject, DWORD type)
{
    switch (type) {
    case OBJ_BITMAP:
        return NewWrapper<CBitmap>(hObject);
    case OBJ_BRUSH:
        return NewWrapper<CBrush>(hObject);
    case OBJ_PEN:
        return NewWrapper<CPen>(hObject);
    case OBJ_FONT:
        return NewWrapper<CFont>(hObject);
    default:
        return NewWrapper<CGdiObject>(hObject);
    }
}

// Must agree with the switch in NewWrapper: TypedFromHandle casts to T on the strength of this
// value alone.
template <class T>
constexpr DWORD kObjectType = 0;
template <>
constexpr DWORD kObjectType<CBitmap> = OBJ_BITMAP;
template <>
constexpr DWORD kObjectType<CBrush> = OBJ_BRUSH;
template <>
constexpr DWORD kObjectType<CPen> = OBJ_PEN;
template <>
constexpr DWORD kObjectType<CFont> = OBJ_FONT;

CGdiObject* WrapperOf(HGDIOBJ hObject, DWORD type)
{
    // Type 0 means that the handle was not recognised. Device contexts have their own wrapper
    // class, CDC, which is not made here.
    if (type == 0 || type == OBJ_DC || type == OBJ_MEMDC)
        return nullptr;
    if (CGdiObject* wrapper = TempObjects().Lookup(hObject))
        return wrapper;
    CGdiObject* wrapper = NewWrapper(hObject, type);
    wrapper->m_hObject = hObject;
    return wrapper;
}

// A handle's wrapper is made of the class of its type, so the type alone
// tells whether it is a T.
template <class T>
T* TypedFromHandle(HGDIOBJ hObject)
{
    // A handle of another kind gives null and makes no wrapper: CPen::FromHandle on a brush sees
    // OBJ_BRUSH where it needs OBJ_PEN.
    const DWORD type = ::GetObjectType(hObject);
    return type == kObjectType<T> ? static_cast<T*>(WrapperOf(hObject, type)) : nullptr;
}

}  // namespace

CGdiObject::~CGdiObject()
{
    if (m_hObject)
        ::DeleteObject(m_hObject);
}

CGdiObject* CGdiObject::FromHandle(HGDIOBJ hObject)
{
    return WrapperOf(hObject, ::GetObjectType(hObject));
}

BOOL CGdiObject::Attach(HGDIOBJ hObject)
{
    // A refused call leaves the handle already held untouched, and the caller still owns the one
    // it offered.
    if (!hObject || m_hObject)
        return FALSE;
    m_hObject = hObject;
    return TRUE;
}

HGDIOBJ CGdiObject::Detach()
{
    // Clearing the member passes ownership to the caller: the destructor then deletes nothing, and
    // the wrapper can take another handle.
    HGDIOBJ hObject = m_hObject;
    m_hObject = nullptr;
    return hObject;
}

// A handle that is still selected somewhere stays held, rather than being
// let go and lost.
BOOL CGdiObject::DeleteObject()
{
    if (!m_hObject || !::DeleteObject(m_hObject))
        return FALSE;
    m_hObject = nullptr;
    return TRUE;
}

BOOL CGdiObject::AttachNew(HGDIOBJ hCreated)
{
    if (Attach(hCreated))
        return TRUE;
    // A null handle means that the creation itself failed. Otherwise the wrapper was already in
    // use: it keeps its first object and the new one goes.
    if (hCreated)
        ::DeleteObject(hCreated);
    return FALSE;
}

CBitmap* CBitmap::FromHandle(HBITMAP hBitmap)
{
    return TypedFromHandle<CBitmap>(hBitmap);
}

BOOL CBitmap::CreateBitmap(int nWidth, int nHeight, UINT nPlanes, UINT nBitcount, LPCVOID lpBits)
{
    return AttachNew(::CreateBitmap(nWidth, nHeight, nPlanes, nBitcount, lpBits));
}

BOOL CBitmap::CreateCompatibleBitmap(CDC* pDC, int nWidth, int nHeight)
{
    return pDC ? AttachNew(::CreateCompatibleBitmap(pDC->GetSafeHdc(), nWidth, nHeight)) : FALSE;
}

CBrush* CBrush::FromHandle(HBRUSH hBrush)
{
    return TypedFromHandle<CBrush>(hBrush);
}

CPen* CPen::FromHandle(HPEN hPen)
{
    return TypedFromHandle<CPen>(hPen);
}

CFont* CFont::FromHandle(HFONT hFont)
{
    return TypedFromHandle<CFont>(hFont);
}

BOOL CFont::CreateFont(int nHeight, int nWidth, int nEscapement, int nOrientation, int nWeight, BYTE bItalic,
                       BYTE bUnderline, BYTE cStrikeOut, BYTE nCharSet, BYTE nOutPrecision, BYTE nClipPrecision,
                       BYTE nQuality, BYTE nPitchAndFamily, LPCSTR lpszFacename)
{
    return AttachNew(::CreateFont(nHeight, nWidth, nEscapement, nOrientation, nWeight, bItalic, bUnderline,
                                  cStrikeOut, nCharSet, nOutPrecision, nClipPrecision, nQuality, nPitchAndFamily,
                                  lpszFacename));
}

BOOL CFont::CreatePointFont(int nPointSize, LPCSTR lpszFaceName, CDC* pDC)
{
    LOGFONT logFont{};
    // The zeroed record would otherwise ask for character set 0, which is ANSI_CHARSET.
    logFont.lfCharSet = DEFAULT_CHARSET;
    logFont.lfHeight = nPointSize;
    // Copies at most LF_FACESIZE - 1 characters, so the last byte of the zeroed name stays as the
    // terminator of a long one.
    if (lpszFaceName)
        std::strncpy(logFont.lfFaceName, lpszFaceName, LF_FACESIZE - 1);
    return CreatePointFontIndirect(&logFont, pDC);
}

BOOL CFont::CreatePointFontIndirect(const LOGFONT* lpLogFont, CDC* pDC)
{
    if (!lpLogFont)
        return FALSE;
    const int dpi = pDC ? pDC->GetDeviceCaps(LOGPIXELSY) : plat::kScreenDpi;
    LOGFONT logFont = *lpLogFont;
    // An inch has 720 tenths of a point. 80 tenths at 96 dpi come to 10.67, rounded to 11 and
    // stored as -11; a negative height asks for the character height rather than the cell height.
    // Because of abs, the caller may pass either sign.
    logFont.lfHeight = -std::abs(MulDiv(dpi, lpLogFont->lfHeight, 720));
    return CreateFontIndirect(&logFont);
}
