// Turns the statement tokens of a script into resources: LANGUAGE,
// STRINGTABLE, DIALOGEX with CONTROL lines, BITMAP, ICON, and resources of a
// type of the script's own naming read from a file.
#pragma once

#include <filesystem>

#include "tools/rc/expression.h"
#include "tools/rc/files.h"
#include "tools/rc/resource_set.h"
#include "tools/rc/tokens.h"

namespace rc {

// Files named in the script are found relative to baseDir and read through read.
ResourceSet ParseScript(TokenStream& tokens, const Symbols& symbols, const std::filesystem::path& baseDir,
                        const FileReader& read);

}  // namespace rc
