// A header as C++ writes it: only its constants count.
#pragma once
#include <cstdint>
#ifndef HAND_HEADER
#define HAND_HEADER
#define IDB_A 0x20u
#define IDB_B (IDB_A + 1)
#define TWICE(x) ((x) * 2)
inline constexpr std::uint32_t IDC_FIRST = IDB_B | 0x100;
inline constexpr char kQuote = '\'';
inline constexpr char kSlash = '\\';
inline constexpr double kRatio = 1.5e3f;
inline constexpr int IDC_LAST = IDC_FIRST + 14;
/* a block
   comment */
struct Thing { int n = 3; const char* text = "a \"b\" c"; };
constexpr int Twice(int n) { return 2 * n; }
#endif
