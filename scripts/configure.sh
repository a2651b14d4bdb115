#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Configures a Ninja build in BUILD_DIR with the given options, then those of
# CMAKE_ARGS (split on blanks, never globbed), which therefore win.
# Usage: scripts/configure.sh BUILD_DIR [OPTION...]
set -euo pipefail
cd "$(dirname "$0")/.."
build_dir=$1
shift
read -r -a extra <<<"${CMAKE_ARGS:-}"
cmake -S . -B "$build_dir" -G Ninja "$@" "${extra[@]}"
