// Every input of the decoders' and the resource compiler's fuzz corpora, the
// real resources' seeds and the findings, through the checks the fuzz
// targets make: each is decoded whole or refused, never misread.
#include <gtest/gtest.h>

#include <functional>
#include <span>
#include <string>

#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/decoder_checks.h"
#include "tests/fuzz/script_checks.h"

namespace {

std::span<const BYTE> Bytes(const std::string& text) { return {reinterpret_cast<const BYTE*>(text.data()), text.size()}; }

TEST(FuzzCorpus, EveryInputIsReadOrRefusedCleanly)
{
    const std::filesystem::path kSourceRoot = std::filesystem::path(__FILE__).parent_path().parent_path().parent_path();
    fuzz_checks::MemoryFiles files(kSourceRoot);
    const struct {
        const char* m_pszTarget;
        std::function<std::string(const std::string&)> m_check;
        std::size_t m_nSeeds;  // at least this many, from the real resource set and by hand
    } targets[] = {
        {"bitmap", [](const std::string& bytes) { return fuzz_checks::BitmapFault(Bytes(bytes)); }, 8},
        {"dialog", [](const std::string& bytes) { return fuzz_checks::DialogFault(Bytes(bytes)); }, 2},
        {"string_table", [](const std::string& bytes) { return fuzz_checks::StringBlockFault(Bytes(bytes)); }, 3},
        {"icon", [](const std::string& bytes) { return fuzz_checks::IconFileFault(Bytes(bytes)); }, 2},
        {"rc", [&](const std::string& bytes) { return fuzz_checks::ScriptFault(bytes, files); }, 4},
    };
    for (const auto& target : targets) {
        const std::vector<std::filesystem::path> inputs = fuzz_checks::CorpusFiles(target.m_pszTarget);
        EXPECT_GE(inputs.size(), target.m_nSeeds) << target.m_pszTarget;
        for (const std::filesystem::path& input : inputs) {
            EXPECT_EQ(target.m_check(fuzz_checks::FileBytes(input)), "")
                << target.m_pszTarget << "/" << input.filename().string();
        }
    }
}

}  // namespace
