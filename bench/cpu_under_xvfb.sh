#!/bin/sh
# Runs the display CPU benchmark on a private X server, as in CI.
# Usage: cpu_under_xvfb.sh BUILD_DIR
set -u
build=${1:-build}
. "$(dirname "$0")/../tests/xvfb/xvfb.sh"
xvfb_require
xvfb_start 1280x800 || exit 1
"$build/bench/bench_display_cpu"
