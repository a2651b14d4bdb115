#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what building and running Tourbelin needs, builds the program
# alone, then starts it with the arguments given.
# BUILD_DIR (default: build) and CMAKE_ARGS (extra configure options) may be set.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh program
build_dir=${BUILD_DIR:-build}
# A new build folder leaves the tests and benchmarks out; one that ./test.sh
# configured keeps them.
options=()
if [ ! -f "$build_dir/CMakeCache.txt" ]; then
    options=(-DTOURBELIN_TESTS=OFF -DTOURBELIN_BENCH=OFF)
fi
scripts/configure.sh "$build_dir" "${options[@]}"
cmake --build "$build_dir" --target tourbelin
exec "$build_dir/app/tourbelin" "$@"
