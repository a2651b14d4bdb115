// Any bytes given to the RTF reader, and what it reads laid out at a narrow
// width: the sanitizers and the fuzzer report a crash, an out-of-bounds read,
// undefined behaviour or a hang; a layout that breaks its rules traps.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/controls/internal/rich_fonts.h"
#include "platform/controls/internal/rich_layout.h"
#include "platform/controls/internal/rtf_reader.h"
#include "platform/gdi/gdi_state.h"
#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/layout_checks.h"

namespace {

// Narrow, so that lines wrap often and long words break.
constexpr int kWidth = 60;

// The drawing layer's state for the whole run, bound before the first font is made.
struct FontSession {
    plat::GdiState gdi;
    plat::SessionPart<plat::GdiState>::Binding bound{gdi};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const plat::rtf::Document document =
        plat::rtf::ReadRtf({reinterpret_cast<const char*>(data), size});
    // Every character shown comes of at least one byte read: more text than
    // input means the reader made some up.
    std::size_t length = 0;
    for (const auto& paragraph : document.paragraphs) {
        length += paragraph.Text().size();
    }
    if (length > size) {
        fuzz_checks::StopOnFault("more text than input");
    }
    // The fonts stay from one input to the next, as in a control that streams again.
    static FontSession session;
    static plat::rich::RichFonts fonts;
    fonts.Clear();
    const plat::rich::RichLayout layout = plat::rich::LayOut(document, fonts, kWidth);
    fuzz_checks::StopOnFault(fuzz_checks::LayoutFault(layout, kWidth));
    return 0;
}
