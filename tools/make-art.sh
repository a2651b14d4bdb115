#!/bin/sh
# Regenerates the program's pictures from their sources in tools/artgen: the particle
# sprite, the gas container, the surface plate, the corner and return buttons and the icon,
# then the catalogue tiles (tools/render-tiles.sh). The generated files are committed, so a
# normal build needs none of this; run it after changing the artwork's sources (the test
# art_committed fails until then). The desktop's icons, at every size and as SVG, are drawn
# by the same generator at build time instead; to look at one:
#   <build dir>/tools/artgen/artgen --icon 256 /tmp/icon.png
#
# ARTGEN_BUILD_DIR chooses where the generator is built (default: a folder under $TMPDIR).
# To judge the container and the plate together as the simulation screen shows them:
#   <build dir>/tools/artgen/artgen --preview /tmp/dialog.bmp
set -eu

root=$(cd "$(dirname "$0")/.." && pwd)
build=${ARTGEN_BUILD_DIR:-${TMPDIR:-/tmp}/tourbelin-artgen}

command -v cmake >/dev/null 2>&1 || {
    echo "make-art: cmake not found; install the Debian package cmake" >&2
    exit 1
}
pkg-config --exists freetype2 libpng 2>/dev/null || {
    echo "make-art: FreeType or libpng not found; install the Debian packages pkg-config, libfreetype-dev and libpng-dev" >&2
    exit 1
}

[ -f /usr/share/fonts/truetype/liberation2/LiberationSans-Bold.ttf ] || {
    echo "make-art: the Liberation Sans font is missing; install the Debian package fonts-liberation2" >&2
    exit 1
}

cmake -S "$root" -B "$build" -DTOURBELIN_TESTS=OFF -DTOURBELIN_BENCH=OFF >/dev/null
cmake --build "$build" --target artgen
"$build/tools/artgen/artgen" "$root/resources"
echo "make-art: pictures written under $root/resources"

if [ -x "$root/tools/render-tiles.sh" ]; then
    "$root/tools/render-tiles.sh"
fi
