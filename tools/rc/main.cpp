// tourbelin_rc [-I dir]... -o output.cpp script.rc
// Compiles a resource script into a C++ source file holding its resources.
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "tools/rc/compiler.h"

namespace {

int Usage()
{
    std::fputs("usage: tourbelin_rc [-I dir]... -o output.cpp script.rc\n", stderr);
    return 2;
}

// Written beside the target and renamed over it, so a failed run never
// leaves a half-written source for the build to pick up.
bool WriteOutput(const std::filesystem::path& output, const std::string& text)
{
    std::filesystem::path temporary = output;
    temporary += ".tmp";
    {
        std::ofstream stream(temporary, std::ios::binary | std::ios::trunc);
        stream << text;
        if (!stream.flush()) {
            return false;
        }
    }
    std::error_code error;
    std::filesystem::rename(temporary, output, error);
    return !error;
}

}  // namespace

int main(int argc, char** argv)
{
    std::vector<std::filesystem::path> includeDirs;
    std::filesystem::path output;
    std::filesystem::path script;
    for (int n = 1; n < argc; ++n) {
        const std::string argument = argv[n];
        if (argument == "-I" && n + 1 < argc) {
            includeDirs.emplace_back(argv[++n]);
        } else if (argument == "-o" && n + 1 < argc) {
            output = argv[++n];
        } else if (script.empty() && !argument.empty() && argument[0] != '-') {
            script = argument;
        } else {
            return Usage();
        }
    }
    if (script.empty() || output.empty()) {
        return Usage();
    }
    try {
        const rc::ResourceSet resources = rc::CompileFile(script, includeDirs);
        if (!WriteOutput(output, rc::EmitTable(resources, script.filename().string()))) {
            std::fprintf(stderr, "tourbelin_rc: cannot write %s\n", output.string().c_str());
            return 1;
        }
    } catch (const rc::CompileError& error) {
        std::fprintf(stderr, "%s\n", error.what());
        return 1;
    }
    return 0;
}
