// A soak of the whole program: seeded random input on the memory display,
// delivered in random batches with random pauses, over both screens and as
// many runs of the program as the virtual time asks for. A model of the
// screens knows what each input does to the screen shown, the keyboard focus,
// the buttons held down and the window under the mouse, so the soak knows
// which inputs end the program and checks that it ends exactly then.
// TOURBELIN_SOAK_TRACE in the environment prints every burst and what the
// soak expects before it.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

#include "platform/display/display.h"

struct SoakOptions {
    // The first run's seed; each later run's follows from the one before, so
    // a failing run is repeated by giving its own seed here.
    std::uint64_t seed = 1;
    // Virtual time to cover, over as many runs as that takes.
    plat::Millis duration = 0;
    // The longest a run lasts before the soak tells the program to end.
    plat::Millis longestRun = 60 * 1000;
    // The longest pause between two bursts of input.
    plat::Millis longestPause = 120 * 1000;
};

// Live handles of each kind, in the order of plat::HandleKind, and the bytes of heap in use.
struct SoakSample {
    std::array<std::size_t, 7> handles{};
    std::size_t heapBytes = 0;
};

struct SoakFigures {
    std::uint64_t events = 0;
    std::uint64_t bursts = 0;
    std::uint64_t roundTrips = 0;
    std::uint64_t runs = 0;
    plat::Millis virtualTime = 0;
    // Taken each time a fresh simulation opens after a round trip, as it
    // opens: the first, the last, and the largest heap of all of them.
    std::uint64_t samples = 0;
    SoakSample first;
    SoakSample last;
    std::size_t largestHeap = 0;
    // After each run, once the soak knows both screens: the same every time.
    SoakSample afterRun;
    // Round trips made twice in a row from a fresh simulation, with nothing
    // else, the second checked to leave the heap and handles as the first.
    std::uint64_t trips = 0;
    // Empty when everything held; else what failed, in the run of failingSeed.
    std::string failure;
    std::uint64_t failingSeed = 0;
};

SoakFigures RunSoak(const SoakOptions& options);

// The handles by kind and the heap, on one line.
std::string Describe(const SoakSample& sample);
