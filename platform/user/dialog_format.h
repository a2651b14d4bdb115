// The binary form of a compiled dialog template, written by the resource
// compiler and read by ParseDialogTemplate. All numbers are little-endian;
// strings are code page 1252 bytes ending with a NUL.
//
//   WORD version (kDialogFormatVersion)
//   DWORD style, DWORD ex style, 4 x short x, y, cx, cy (dialog units)
//   WORD font point size, string font name, string title
//   WORD control count, then per control:
//     DWORD style, DWORD ex style, 4 x short x, y, cx, cy, DWORD id,
//     string class name, BYTE text kind, then a string (kTextString)
//     or a WORD ordinal (kTextOrdinal)
#pragma once

#include "platform/base/types.h"

namespace plat {

inline constexpr WORD kDialogFormatVersion = 1;
inline constexpr BYTE kTextString = 0;
inline constexpr BYTE kTextOrdinal = 1;

}  // namespace plat
