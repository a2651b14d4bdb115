// The resource compiler: a script in, its resources out, and the C++ source
// that carries them into the program.
#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "tools/rc/files.h"
#include "tools/rc/resource_set.h"

namespace rc {

// Compiles the script text as if read from file; included files are looked
// for next to it, then in includeDirs, and every file is read through read.
// Throws CompileError.
ResourceSet CompileScript(const std::string& text, const std::filesystem::path& file,
                          const std::vector<std::filesystem::path>& includeDirs,
                          const FileReader& read = ReadWholeFile);

ResourceSet CompileFile(const std::filesystem::path& file, const std::vector<std::filesystem::path>& includeDirs);

// A translation unit that defines plat::ResourceTable() over these resources.
std::string EmitTable(const ResourceSet& resources, const std::string& scriptName);

}  // namespace rc
