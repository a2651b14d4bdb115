#!/usr/bin/env bash
# Remakes the seed inputs (seed-*) of the fuzz corpora from the real resource
# set, with the fuzz build in the given folder (default build-fuzz).
set -euo pipefail
cd "$(dirname "$0")/../.."
build=${1:-build-fuzz}
cmake --build "$build" --target fuzz_seeds
"$build/tests/fuzz/fuzz_seeds" "$PWD"
