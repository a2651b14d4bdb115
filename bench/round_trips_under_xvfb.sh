#!/bin/sh
# The running program on a private X server, going between its screens as a
# pupil would: the CPU it uses over ten seconds with the catalogue on screen
# and nothing happening, and its resident memory after the first and after
# the twentieth round trip (corner button, tile 8, "Retour"); then Escape
# ends it.
# Usage: round_trips_under_xvfb.sh BUILD_DIR (a Release build for the figures)
set -u
build=${1:-build}
# shellcheck source=tests/xvfb/xvfb.sh disable=SC1091
. "$(dirname "$0")/../tests/xvfb/xvfb.sh"
# shellcheck source=tests/xvfb/tourbelin_screens.sh disable=SC1091
. "$(dirname "$0")/../tests/xvfb/tourbelin_screens.sh"
# shellcheck source=bench/process_figures.sh disable=SC1091
. "$(dirname "$0")/process_figures.sh"
xvfb_require convert import
program=$build/app/tourbelin
[ -x "$program" ] || { echo "not built: $program" >&2; exit 1; }

seconds=10
trips=20
# Generous: the figures, not the speed of a switch, are measured here.
switch_seconds=5

xvfb_start "${screen_width}x${screen_height}" || exit 1
shot=$(mktemp --suffix=.png)
trap 'rm -f "$shot"; xvfb_stop' EXIT
"$program" &
pid=$!

# wait_for CHECK WHAT: the screen that CHECK recognises comes up, or the run ends.
wait_for() {
    if ! wait_screen "$shot" "$1" "$switch_seconds"; then
        echo "no $2 on the screen" >&2
        kill "$pid" 2>/dev/null
        exit 1
    fi
}

round_trip() {
    click_at "$corner"
    wait_for is_catalogue catalogue
    click_at "$(tile_point 8 45 45)"
    sleep 0.2
    click_at "$retour"
    wait_for is_simulation simulation
}

wait_for is_simulation simulation
round_trip
sleep 1
after_first=$(resident_mb "$pid")

# The catalogue at rest: the mouse on the backdrop, away from the tiles' hover.
click_at "$corner"
wait_for is_catalogue catalogue
xdotool mousemove 40 "$((screen_height / 2))"
sleep 1
echo "catalogue at rest: cpu $(cpu_usage "$pid" "$seconds") (expected about 0 %)"
click_at "$retour"
wait_for is_simulation simulation

# Trips 1 and 2 are behind: the first, and the one with the catalogue at rest.
trip=3
while [ "$trip" -le "$trips" ]; do
    round_trip
    trip=$((trip + 1))
done
sleep 1
after_last=$(resident_mb "$pid")
echo "resident memory after round trip 1: $after_first MB, after round trip $trips: $after_last MB" \
    "(growth $(awk -v a="$after_first" -v b="$after_last" 'BEGIN { printf "%.1f", b - a }') MB)"

xdotool key Escape
# tail ends with the program; if it is still running after five seconds, Escape was missed.
if ! timeout 5 tail --pid="$pid" -f /dev/null; then
    echo "Escape did not end the program" >&2
    kill "$pid"
fi
wait "$pid"
echo "exit code $?"
