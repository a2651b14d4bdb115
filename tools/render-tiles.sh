#!/bin/sh
# Renders the fifteen catalogue tile pictures from their SVG sources
# (resources/art/tiles/tileNN.svg) into the 91 x 102, 8-bit palette BMPs the
# resource script embeds (resources/bitmaps/tiles/tileNN.bmp). The tiles draw
# their common window and controls from family.svg, by reference.
# The result depends only on the sources and the tool versions, so running it
# again without changes leaves the BMPs byte for byte as they were.
set -eu

need() {
    command -v "$1" >/dev/null 2>&1 || {
        echo "render-tiles: '$1' not found; install the Debian package $2 (apt-get install $2)" >&2
        exit 1
    }
}
need rsvg-convert librsvg2-bin
need convert imagemagick
need od coreutils

root=$(cd "$(dirname "$0")/.." && pwd)
src=$root/resources/art/tiles
out=$root/resources/bitmaps/tiles
face='#CBBDA7' # the window face every tile is drawn on
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT INT TERM

# Little-endian unsigned field of a file: field FILE OFFSET SIZE.
field() {
    od -An -t "u$3" -j "$2" -N "$3" --endian=little "$1" | tr -d ' '
}

# Refuses anything but a bottom-up, uncompressed 8 bpp BMP with a 40-byte header of 91 x 102.
check() {
    if ! { [ "$(head -c 2 "$1")" = BM ] &&
        [ "$(field "$1" 14 4)" = 40 ] &&
        [ "$(field "$1" 18 4)" = 91 ] &&
        [ "$(field "$1" 22 4)" = 102 ] &&
        [ "$(field "$1" 28 2)" = 8 ] &&
        [ "$(field "$1" 30 4)" = 0 ]; }; then
        echo "render-tiles: $1 is not a 91 x 102 bottom-up 8 bpp BI_RGB bitmap" >&2
        exit 1
    fi
}

count=0
for n in 01 02 03 04 05 06 07 08 09 10 11 12 13 14 15; do
    svg=$src/tile$n.svg
    [ -f "$svg" ] || { echo "render-tiles: $svg is missing" >&2; exit 1; }
    png=$work/tile$n.png
    bmp=$work/tile$n.bmp
    rsvg-convert --width 91 --height 102 --format png --output "$png" "$svg"
    # A renderer that cannot follow the references into family.svg leaves the frame out.
    if [ "$(convert "$png" -alpha off -format '%[hex:p{1,1}]' info:)" != E6DAC6 ]; then
        echo "render-tiles: $svg rendered without its window frame from family.svg" >&2
        exit 1
    fi
    # No dithering: it would sprinkle stray dots over the flat faces. The full tree
    # depth keeps the main colours exact (the face stays 203,189,167).
    convert "$png" -background "$face" -alpha remove -alpha off \
        -dither None -treedepth 8 -colors 256 -type Palette -compress none BMP3:"$bmp"
    check "$bmp"
    mv "$bmp" "$out/tile$n.bmp"
    count=$((count + 1))
done
echo "render-tiles: $count tiles written to $out"
