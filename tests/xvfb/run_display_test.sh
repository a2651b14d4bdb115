#!/bin/sh
# The SDL display on a private X server: the picture it presents is what the
# server shows, the window has the title and icon given while it was being
# shown, the mouse reaches the far corner of the screen, a press's mark is
# presented on its own and nothing else is copied, keys and typed text
# arrive, a beep without a sound device changes nothing, Escape ends it.
# Usage: run_display_test.sh PROGRAM WORKDIR
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
xvfb_require import convert xprop
mkdir -p "$work"
rm -f "$work"/display-*.png "$work/display.out"

# With no display the program says so and fails.
expect_no_display "$work" "$program"

xvfb_start 1280x800 || exit 1
timeout 20 "$program" >"$work/display.out" 2>"$work/display.err" &
pid=$!
window=$(xvfb_wait_window "Tourbelin display test") || fail "the window did not appear"
tries=0
until grep -q '^ready' "$work/display.out" || [ "$tries" -ge 50 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
grep -q '^ready 1280x800$' "$work/display.out" || fail "screen size: $(head -n 1 "$work/display.out")"

if [ -n "${window:-}" ]; then
    xdotool windowfocus --sync "$window" 2>/dev/null
    props=$(xprop -id "$window" _NET_WM_NAME _NET_WM_ICON 2>&1 | head -n 2)
    echo "$props" | grep -q '_NET_WM_NAME(UTF8_STRING) = "Tourbelin display test: titled"' ||
        fail "the title given before the first frame: $props"
    echo "$props" | grep -q 'Icon (2 x 2)' || fail "the icon given before the first frame: $props"
    import -window root "$work/display-shown.png"
    expect_pixel "$work/display-shown.png" 10 10 200,30,40 "background" || status=1
    expect_pixel "$work/display-shown.png" 1275 795 0,0,255 "far corner" || status=1

    xdotool mousemove 1230 760 click 1
    xdotool type 42
    sleep 0.5
    import -window root "$work/display-pressed.png"
    expect_pixel "$work/display-pressed.png" 1235 765 0,255,0 "mark of the press" || status=1
    expect_pixel "$work/display-pressed.png" 1229 760 0,0,255 "left of the mark" || status=1
    expect_pixel "$work/display-pressed.png" 5 5 200,30,40 "a change not presented" || status=1
    xdotool key b
    xdotool key Escape
fi
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code: $(cat "$work/display.err")"
grep -q '^down left 1230 760$' "$work/display.out" || fail "the press at the far corner did not arrive"
typed=$(sed -n 's/^text //p' "$work/display.out" | tr -d '\n')
[ "$typed" = "42b" ] || fail "typed text: '$typed'"
grep -q '^key 0x34$' "$work/display.out" || fail "the key 4 did not arrive"
grep -q '^key 0x42$' "$work/display.out" || fail "the key B did not arrive"
grep -q '^key 0x1B$' "$work/display.out" || fail "Escape did not arrive"
[ "$status" -eq 0 ] || cat "$work/display.out" >&2
exit "$status"
