#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs everything the tests need, builds everything, then runs every test
# suite.
# BUILD_DIR (default: build) and CMAKE_ARGS (extra configure options) may be set.
set -euo pipefail
cd "$(dirname "$0")"
scripts/setup.sh program package tests
build_dir=${BUILD_DIR:-build}
scripts/configure.sh "$build_dir" -DTOURBELIN_TESTS=ON -DTOURBELIN_BENCH=ON
cmake --build "$build_dir"
ctest --test-dir "$build_dir" --output-on-failure -j "$(nproc)"
