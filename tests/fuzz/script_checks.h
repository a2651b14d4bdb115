// What the resource compiler must do with any script: stop with an error
// that names a file it read and a line of it, or give resources that the
// window system reads back as they were written. Files come from memory
// only: the real resource folder and the platform headers a script
// includes, read once, so that no script reaches another file.
#pragma once

#include <algorithm>
#include <filesystem>
#include <map>
#include <optional>
#include <string>

#include "platform/user/internal/icon_group.h"
#include "platform/user/internal/string_block.h"
#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/decoder_checks.h"
#include "tools/rc/compiler.h"

namespace fuzz_checks {

class MemoryFiles {
public:
    // The files of resources/ by their paths from there, as the real script
    // names them, and the platform's headers by their paths from the top.
    // Pictures and documents are cut to their first kilobyte: the compiler
    // copies their bytes without reading past the first two, and copying the
    // whole of them at every run would slow the fuzzer several times over.
    explicit MemoryFiles(const std::filesystem::path& sourceRoot)
    {
        const std::filesystem::path folder = sourceRoot / "resources";
        for (const auto& entry : std::filesystem::recursive_directory_iterator(folder)) {
            if (entry.is_regular_file()) {
                std::string bytes = FileBytes(entry.path());
                if (entry.path().extension() == ".bmp" || entry.path().extension() == ".rtf") {
                    bytes.resize(std::min<std::size_t>(bytes.size(), 1024));
                }
                Set(entry.path().lexically_relative(folder), std::move(bytes));
            }
        }
        for (const char* header : {"platform/user/styles.h", "platform/user/resources.h"}) {
            Set(header, FileBytes(sourceRoot / header));
        }
    }

    void Set(const std::filesystem::path& path, std::string bytes)
    {
        m_files[path.lexically_normal().generic_string()] = std::move(bytes);
    }

    std::optional<std::string> Read(const std::filesystem::path& path) const
    {
        const auto found = m_files.find(path.lexically_normal().generic_string());
        return found == m_files.end() ? std::nullopt : std::optional<std::string>(found->second);
    }

private:
    std::map<std::string, std::string> m_files;
};

// "file:line: error: message" with a file the compile read and a line it has.
inline std::string ErrorFault(const std::string& message, const std::string& script, const MemoryFiles& files)
{
    const std::size_t nFileEnd = message.find(':');
    const std::size_t nLineEnd = message.find(": error: ");
    if (nFileEnd == std::string::npos || nLineEnd == std::string::npos || nLineEnd <= nFileEnd ||
        nLineEnd + 9 == message.size()) {
        return "not a file:line: error: message: " + message;
    }
    const std::string strFile = message.substr(0, nFileEnd);
    const std::optional<std::string> text = strFile == "script.rc" ? script : files.Read(strFile);
    if (!text) {
        return "an error in a file never read: " + message;
    }
    const std::string strLine = message.substr(nFileEnd + 1, nLineEnd - nFileEnd - 1);
    const long nLines = long(std::count(text->begin(), text->end(), '\n')) + 1;
    if (strLine.empty() || strLine.size() > 9 || strLine.find_first_not_of("0123456789") != std::string::npos ||
        std::stol(strLine) < 1 || std::stol(strLine) > nLines) {
        return "an error at a line the file does not have: " + message;
    }
    return {};
}

inline const rc::Resource* FindCompiled(const rc::ResourceSet& resources, std::uint16_t type, const rc::ResourceName& name)
{
    const auto& list = resources.Resources();
    const auto found = std::find_if(list.begin(), list.end(), [&](const rc::Resource& resource) {
        return resource.m_type == rc::Ordinal(type) && resource.m_name == name;
    });
    return found == list.end() ? nullptr : &*found;
}

// Every template, string block and icon group as the window system reads it.
inline std::string ReadBackFault(const rc::ResourceSet& resources)
{
    for (const rc::Resource& resource : resources.Resources()) {
        const std::string what = "resource " + resource.m_name.Describe() + " of type " + resource.m_type.Describe();
        if (resource.m_type == rc::Ordinal(rc::kTypeDialog) && DialogReadBack(resource.m_data) != resource.m_data) {
            return what + ": the template read is not the one written";
        }
        if (resource.m_type == rc::Ordinal(rc::kTypeString)) {
            std::size_t nBytes = 0;
            for (UINT n = 0; n < plat::kStringsPerBlock; ++n) {
                const std::optional<std::span<const BYTE>> text = plat::StringOfBlock(resource.m_data, n);
                if (!text) {
                    return what + ": string " + std::to_string(n) + " cannot be read";
                }
                nBytes += 2 + text->size();
            }
            if (nBytes != resource.m_data.size()) {
                return what + ": the block holds more than its strings";
            }
        }
        if (resource.m_type == rc::Ordinal(rc::kTypeGroupIcon)) {
            if (!GroupReadsWhole(resource.m_data)) {
                return what + ": the group cannot be read whole";
            }
            for (const plat::IconGroupEntry& entry : plat::ReadIconGroup(resource.m_data)) {
                if (FindCompiled(resources, rc::kTypeIcon, rc::Ordinal(entry.m_nImageId)) == nullptr) {
                    return what + ": image " + std::to_string(entry.m_nImageId) + " is not there";
                }
            }
        }
    }
    return {};
}

inline std::string CompileFault(const std::string& script, const MemoryFiles& files)
{
    const rc::FileReader read = [&](const std::filesystem::path& path) { return files.Read(path); };
    try {
        return ReadBackFault(rc::CompileScript(script, "script.rc", {}, read));
    } catch (const rc::CompileError& error) {
        return ErrorFault(error.what(), script, files);
    }
}

// The text compiled as a script, then read as a header that a script includes.
inline std::string ScriptFault(const std::string& text, MemoryFiles& files)
{
    if (std::string fault = CompileFault(text, files); !fault.empty()) {
        return "as a script: " + fault;
    }
    files.Set("fuzz.h", text);
    if (std::string fault = CompileFault("#include \"fuzz.h\"\n", files); !fault.empty()) {
        return "as a header: " + fault;
    }
    return {};
}

}  // namespace fuzz_checks
