// Any text as a resource script and as a header one includes, compiled with
// the real resource folder's files held in memory.
#include <cstddef>
#include <cstdint>

#include "tests/fuzz/fuzz_target.h"
#include "tests/fuzz/script_checks.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static fuzz_checks::MemoryFiles files(TOURBELIN_SOURCE_DIR);
    fuzz_checks::StopOnFault(fuzz_checks::ScriptFault({reinterpret_cast<const char*>(data), size}, files));
    return 0;
}
