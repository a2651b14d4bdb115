// The inputs of one fuzz target's corpus, for the suites that read them all.
#pragma once

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace fuzz_checks {

inline std::filesystem::path CorpusFolder(const std::string& target)
{
    return std::filesystem::path(__FILE__).parent_path() / "corpus" / target;
}

// The files of the target's corpus in name order.
inline std::vector<std::filesystem::path> CorpusFiles(const std::string& target)
{
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(CorpusFolder(target))) {
        if (entry.is_regular_file()) {
            files.push_back(entry.path());
        }
    }
    std::sort(files.begin(), files.end());
    return files;
}

inline std::string FileBytes(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace fuzz_checks
