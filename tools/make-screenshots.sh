#!/bin/sh
# Remakes the README's screenshots, docs/simulation.png and docs/catalogue.png:
# the whole program on a memory display of 1280 x 800, scripted on its
# virtual clock (tools/screenshots), so no X server is needed and every run
# shows the same screens (only the particles differ).
#
# SCREENSHOTS_BUILD_DIR chooses where the tool is built (default: a folder under
# $TMPDIR); an existing build folder, such as build/, is used as it is configured.
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${SCREENSHOTS_BUILD_DIR:-${TMPDIR:-/tmp}/tourbelin-screenshots}

for tool in cmake ninja convert; do
    command -v "$tool" >/dev/null 2>&1 || {
        echo "make-screenshots: $tool not found; run scripts/setup.sh" >&2
        exit 1
    }
done

if [ ! -f "$build/CMakeCache.txt" ]; then
    cmake -S "$root" -B "$build" -G Ninja -DTOURBELIN_TESTS=OFF -DTOURBELIN_BENCH=OFF >/dev/null
fi
cmake --build "$build" --target tourbelin_screenshots
mkdir -p "$root/docs"
"$build/tools/screenshots/tourbelin_screenshots" "$root/docs"
# The program's encoder stores pixels uncompressed; ImageMagick recompresses
# them losslessly for the repository, and -strip leaves out its time stamps.
for shot in simulation catalogue; do
    convert "$root/docs/$shot.png" -strip "$root/docs/$shot.png"
done
ls -l "$root/docs/simulation.png" "$root/docs/catalogue.png"
