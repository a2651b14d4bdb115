// Every input of the fuzzer's corpus, its findings included, read and laid
// out at widths from one pixel to the catalogue pane's, and shown in a pane.
#include <fstream>
#include <iterator>

#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rich_text.h"
#include "platform/controls/internal/rtf_reader.h"
#include "tests/controls/rich_edit_fixture.h"
#include "tests/fuzz/layout_checks.h"

namespace {

std::vector<std::filesystem::path> CorpusFiles()
{
    const auto corpus = std::filesystem::path(__FILE__).parent_path().parent_path() / "fuzz" / "corpus";
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::directory_iterator(corpus))
        if (entry.is_regular_file())
            files.push_back(entry.path());
    std::sort(files.begin(), files.end());
    return files;
}

std::string Contents(const std::filesystem::path& path)
{
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST_F(RichEditTest, EveryCorpusInputLaysOutAndShows)
{
    const std::vector<std::filesystem::path> files = CorpusFiles();
    ASSERT_GE(files.size(), 16U);
    const HWND pane = Pane();
    plat::rich::RichFonts fonts;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = Contents(file);
        const plat::rtf::Document document = plat::rtf::ReadRtf(bytes);
        for (const int width : {1, 60, 712}) {
            const plat::rich::RichLayout layout = plat::rich::LayOut(document, fonts, width);
            EXPECT_EQ(fuzz_checks::LayoutFault(layout, width), "") << "at " << width;
        }
        Stream(pane, bytes);
        Show();
        EXPECT_EQ(TextOf(pane), plat::rich::PlainText(document));
    }
}

}  // namespace
