// What every fuzz target does with a fault its checks found: it stops the
// fuzzer as a crash would, saying what the fault is.
#pragma once

#include <cstdio>
#include <string>

namespace fuzz_checks {

inline void StopOnFault(const std::string& fault)
{
    if (!fault.empty()) {
        std::fprintf(stderr, "fault: %s\n", fault.c_str());
        __builtin_trap();
    }
}

}  // namespace fuzz_checks
