// Resources compiled into the executable, found by type and name. Names and
// types are strings or ordinals (MAKEINTRESOURCE); the module handle is
// accepted for the callers' sake and ignored: there is one module.
#pragma once

#include "platform/base/types.h"

inline LPCSTR const RT_BITMAP = MAKEINTRESOURCE(2);
inline LPCSTR const RT_ICON = MAKEINTRESOURCE(3);
inline LPCSTR const RT_DIALOG = MAKEINTRESOURCE(5);
inline LPCSTR const RT_STRING = MAKEINTRESOURCE(6);
inline LPCSTR const RT_GROUP_ICON = MAKEINTRESOURCE(14);

// Language identifiers: primary language in the low ten bits, sub-language
// above. The resource compiler reads these too.
inline constexpr WORD LANG_FRENCH = 0x0C;
inline constexpr WORD SUBLANG_FRENCH = 0x01;

// A string name matches without regard to case; "#123" names ordinal 123.
HRSRC FindResource(HMODULE module, LPCSTR name, LPCSTR type);
HGLOBAL LoadResource(HMODULE module, HRSRC resource);
LPVOID LockResource(HGLOBAL data);
DWORD SizeofResource(HMODULE module, HRSRC resource);
// Resource data lives as long as the program: nothing to unlock or free.
inline BOOL UnlockResource(HGLOBAL) { return FALSE; }
inline BOOL FreeResource(HGLOBAL) { return FALSE; }

// A new device bitmap decoded from a BMP resource (4, 8 or 24 bits), or null.
HBITMAP LoadBitmap(HINSTANCE instance, LPCSTR name);
// The shared icon of an icon-group resource (not to be destroyed), or null.
HICON LoadIcon(HINSTANCE instance, LPCSTR name);
// Copies the string into buffer (NUL-terminated, cut to fit); returns its length, 0 if absent.
int LoadString(HINSTANCE instance, UINT id, LPSTR buffer, int bufferSize);
