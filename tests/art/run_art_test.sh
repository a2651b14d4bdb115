#!/bin/sh
# The pictures committed under resources/ are the generator's output byte for
# byte (tools/make-art.sh writes them), so that the program's icon and the
# desktop's icons, drawn at build time, come from one drawing.
# Usage: run_art_test.sh ARTGEN RESOURCES_DIR WORKDIR
set -u
artgen=$1
resources=$2
work=$3

rm -rf "$work"
mkdir -p "$work/bitmaps" "$work/icons"
"$artgen" "$work" || exit 1
status=0
count=0
for file in $(cd "$work" && find . -type f | sort); do
    count=$((count + 1))
    cmp -s "$work/$file" "$resources/$file" || {
        echo "FAIL: resources/${file#./} is not what the generator writes: run tools/make-art.sh" >&2
        status=1
    }
done
[ "$count" -gt 0 ] || { echo "FAIL: the generator wrote nothing" >&2; status=1; }
exit "$status"
