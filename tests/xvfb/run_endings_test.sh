#!/bin/sh
# How the real program ends, and the screens it runs on:
# SIGTERM and SIGINT end it with exit code 0 promptly (within five seconds); two round
# trips between the screens and then "Terminer" end it with 0; when the X
# server goes away it ends promptly (within five seconds) with exit code 1 and a message;
# it starts, draws and answers Escape on screens of 320 x 240 and 7680 x 4320.
# Built with the sanitizers, each of these exits must also be clean: a
# report would change the exit code.
# Usage: run_endings_test.sh PROGRAM WORKDIR
# shellcheck disable=SC2086
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/tourbelin_screens.sh"
xvfb_require import convert
mkdir -p "$work"
rm -f "$work"/*.png

# start NAME [ARGS...]: the program in the background, its output in WORKDIR;
# SIGINT at its default, which a shell's background job would otherwise ignore.
start() {
    name=$1
    shift
    env --default-signal=INT "$program" "$@" >"$work/$name.out" 2>"$work/$name.err" &
    pid=$!
}

# ended_with CODE WHAT: the program ends promptly (within five seconds) with that exit code.
ended_with() {
    xvfb_expect_end "$1" "$2" "$work/$name.err"
}

# up NAME CHECK: the screen CHECK tells shows within three seconds.
up() {
    wait_screen "$work/$1.png" "$2" 3
}

xvfb_start "${screen_width}x${screen_height}" || exit 1

for signal in TERM INT; do
    start "sig$signal"
    up "sig$signal" is_simulation || fail "SIG$signal: no simulation screen"
    kill -"$signal" "$pid"
    ended_with 0 "SIG$signal"
done

terminer="$((left + $(mul_div 202 6 4))),$((top + $(mul_div 227 13 8)))"
start terminer
if up terminer is_simulation; then
    for trip in 1 2; do
        click_at "$corner"
        up "trip$trip-catalogue" is_catalogue || fail "round trip $trip: no catalogue"
        click_at "$retour"
        up "trip$trip-simulation" is_simulation || fail "round trip $trip: no simulation"
    done
    click_at "$terminer"
else
    fail "Terminer: no simulation screen"
fi
ended_with 0 "Terminer after two round trips"

start gone
up gone is_simulation || fail "X server gone: no simulation screen to start with"
kill "$XVFB_PID"
ended_with 1 "the X server gone"
grep -q . "$work/gone.err" || fail "the X server gone: no message"
xvfb_stop

# The smallest and the largest screens: the program draws (on the smallest the
# dialog covers it all; on the largest the backdrop's base shows in the middle
# row at scale 4), and Escape ends it.
for size in 320x240 7680x4320; do
    xvfb_start "$size" || exit 1
    start "screen$size"
    sleep 2
    if import -window root "$work/screen$size.png" 2>/dev/null; then
        lit=$(convert "$work/screen$size.png" -colorspace Gray -format "%[fx:int(100*mean)]" info:)
        [ "$lit" -gt 2 ] || fail "$size: the screen is black (mean $lit %)"
        if [ "$size" = 7680x4320 ]; then
            expect_pixel "$work/screen$size.png" 100 2160 "$navy" "the backdrop's base at 7680 x 4320" || status=1
        fi
    else
        fail "$size: no screenshot"
    fi
    xdotool key Escape
    ended_with 0 "$size"
    xvfb_stop
done

exit "$status"
