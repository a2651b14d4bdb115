// The main of the suites that run under a font configuration of their own:
// before anything asks fontconfig, it writes a configuration into a fresh
// temporary folder and points FONTCONFIG_FILE at it (fontconfig reads it once
// per process); TOURBELIN_TEST_FONTS names which: "dejavu", the DejaVu faces
// alone, or "none", a folder with no font at all ("system" keeps the
// machine's own configuration). Then every test case runs
// in a session of its own on a memory display, as in the other suites.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/fonts/font_config.h"
#include "tests/support/fresh_session.h"

int main(int argc, char** argv)
{
    const std::string fontsWanted = TOURBELIN_TEST_FONTS;
    if (fontsWanted == "system") {
        ::testing::InitGoogleTest(&argc, argv);
        ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
        return RUN_ALL_TESTS();
    }
    std::string folder = (std::filesystem::temp_directory_path() / "tourbelin-fonts-XXXXXX").string();
    if (!mkdtemp(folder.data())) {
        std::perror("tourbelin fonts test: mkdtemp");
        return 1;
    }
    const std::filesystem::path root = folder;
    const std::filesystem::path empty = root / "no-fonts";
    std::filesystem::create_directories(empty);
    const bool dejavu = fontsWanted == "dejavu";
    const std::filesystem::path fonts = dejavu ? std::filesystem::path(fonts_test::kDejaVuFolder) : empty;
    const std::filesystem::path config = root / "fonts.conf";
    std::ofstream(config) << "<?xml version=\"1.0\"?>\n"
                          << "<!DOCTYPE fontconfig SYSTEM \"urn:fontconfig:fonts.dtd\">\n"
                          << "<fontconfig>\n"
                          << "  <dir>" << fonts.string() << "</dir>\n"
                          << "  <cachedir>" << (root / "cache").string() << "</cachedir>\n"
                          << "</fontconfig>\n";
    setenv("FONTCONFIG_FILE", config.c_str(), 1);

    ::testing::InitGoogleTest(&argc, argv);
    ::testing::UnitTest::GetInstance()->listeners().Append(new FreshSessionPerTest);
    const int result = RUN_ALL_TESTS();
    std::error_code error;
    std::filesystem::remove_all(root, error);
    return result;
}
