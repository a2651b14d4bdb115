// The fuzz targets of the platform's decoders, one built from this file for
// each check of decoder_checks.h, named by FUZZ_CHECK.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/decoder_checks.h"
#include "tests/fuzz/fuzz_target.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    fuzz_checks::StopOnFault(fuzz_checks::FUZZ_CHECK({data, size}));
    return 0;
}
