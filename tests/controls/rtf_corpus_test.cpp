// Every input of the fuzzer's corpus, its findings included, read and laid
// out at widths from one pixel to the catalogue pane's, and shown in a pane.
#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rich_text.h"
#include "platform/controls/internal/rtf_reader.h"
#include "tests/controls/rich_edit_fixture.h"
#include "tests/fuzz/corpus_files.h"
#include "tests/fuzz/layout_checks.h"

namespace {

TEST_F(RichEditTest, EveryCorpusInputLaysOutAndShows)
{
    const std::vector<std::filesystem::path> files = fuzz_checks::CorpusFiles("rtf");
    ASSERT_GE(files.size(), 16U);
    const HWND pane = Pane();
    plat::rich::RichFonts fonts;
    for (const auto& file : files) {
        SCOPED_TRACE(file.filename().string());
        const std::string bytes = fuzz_checks::FileBytes(file);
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
