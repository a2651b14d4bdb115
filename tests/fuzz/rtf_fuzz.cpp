// Any bytes given to the RTF reader: the sanitizers and the fuzzer report a
// crash, an out-of-bounds read, undefined behaviour or a hang.
#include <cstddef>
#include <cstdint>
#include <string_view>

#include "platform/controls/rtf_reader.h"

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
        __builtin_trap();
    }
    return 0;
}
