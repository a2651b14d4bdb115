// Constant expressions of scripts and headers: numbers and defined names
// combined with | + - ~ and parentheses. In a style, NOT X clears the bits
// of X from what the terms to its left have set.
#pragma once

#include <cstdint>
#include <map>
#include <string>

#include "tools/rc/tokens.h"

namespace rc {

using Symbols = std::map<std::string, std::uint32_t>;

bool StartsExpression(const TokenStream& tokens);

// Reads one expression; the terms are combined onto initial, which is where
// a control's implied styles come in.
std::uint32_t ReadExpression(TokenStream& tokens, const Symbols& symbols, std::uint32_t initial = 0);

}  // namespace rc
