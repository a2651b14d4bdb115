#!/bin/sh
# The running program on a private X server: the time from its start to its
# first complete frame (the dialog's face and its container picture on the
# screen, seen by first_frame_probe), the CPU it uses over ten seconds of
# steady state, and its resident memory after them; then Escape ends it.
# Usage: program_under_xvfb.sh BUILD_DIR (a Release build for the figures)
set -u
build=${1:-build}
# shellcheck source=tests/xvfb/xvfb.sh disable=SC1091
. "$(dirname "$0")/../tests/xvfb/xvfb.sh"
# shellcheck source=bench/process_figures.sh disable=SC1091
. "$(dirname "$0")/process_figures.sh"
xvfb_require
program=$build/app/tourbelin
probe=$build/bench/first_frame_probe
for tool in "$program" "$probe"; do
    [ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
done

# On a 1280 x 800 screen the dialog is centred: a point of its beige face
# beside the controls, and one of the container's glass above the plate.
face=759,519:cbbda7
glass=570,320:eff3f6
seconds=10

xvfb_start 1280x800 || exit 1
out=$(mktemp)
trap 'rm -f "$out"; xvfb_stop' EXIT
"$probe" "$face" "$glass" -- "$program" >"$out" 2>&1 &
probe_pid=$!

# wait_line PATTERN: waits up to six seconds for a line of the probe.
wait_line() {
    tries=0
    while ! grep -q "$1" "$out"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 600 ] || ! kill -0 "$probe_pid" 2>/dev/null; then
            return 1
        fi
        sleep 0.01
    done
}

if ! wait_line '^pid ' || ! wait_line 'frame'; then
    echo "the program did not start: $(cat "$out")" >&2
    exit 1
fi
pid=$(sed -n 's/^pid //p' "$out")
sed -n '/frame/p' "$out"

# The population is rebuilt a second after the start: steady state follows.
sleep 1
echo "cpu $(cpu_usage "$pid" "$seconds") (target under 2 %)"
echo "resident memory $(resident_mb "$pid") MB (target under 40 MB)"
echo "(first frame target: under 200 ms)"

window=$(xvfb_wait_window "Tourbelin") && xdotool windowfocus --sync "$window" 2>/dev/null
xdotool key Escape
# tail ends with the program; if it is still running after five seconds, Escape was missed.
if ! timeout 5 tail --pid="$pid" -f /dev/null; then
    echo "Escape did not end the program" >&2
    kill "$pid"
fi
wait "$probe_pid"
echo "exit code $?"
