#!/bin/sh
# The simulation template as a plain dialog on the SDL display under a
# private X server: digits typed with xdotool reach its edit box, copy and
# paste go through the desktop's clipboard, Escape ends
# it with IDCANCEL, and its screenshot shows the grey dialog with its texts.
# Usage: run_dialog_test.sh PROGRAM WORKDIR
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
xvfb_require convert
mkdir -p "$work"
shot="$work/dialog.png"
rm -f "$shot" "$work/dialog.out"

expect_no_display "$work" "$program" "$shot"

xvfb_start 1280x800 || exit 1
timeout 20 "$program" "$shot" >"$work/dialog.out" 2>"$work/dialog.err" &
pid=$!
if window=$(xvfb_wait_window "Tourbelin"); then
    xdotool windowfocus --sync "$window" 2>/dev/null
    sleep 0.3
    xdotool type 137
    # Copied to the desktop's clipboard and pasted back after the digits.
    xdotool key shift+Home ctrl+c End ctrl+v
    sleep 0.3
    xdotool key Escape
else
    fail "the window did not appear"
fi
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "the program ended with $code: $(cat "$work/dialog.err")"
grep -q '^count 137137$' "$work/dialog.out" || fail "the edit box holds: $(sed -n 's/^count //p' "$work/dialog.out")"
grep -q '^clipboard 137$' "$work/dialog.out" || fail "the desktop's clipboard holds: $(sed -n 's/^clipboard //p' "$work/dialog.out")"
[ -s "$shot" ] || { fail "no screenshot"; exit 1; }

# shellcheck disable=SC2046
set -- $(sed -n 's/^client //p' "$work/dialog.out")
if [ $# -eq 4 ]; then
    # The bottom left corner of the client area is bare dialog face.
    expect_pixel "$shot" $(($1 + 4)) $(($4 - 4)) 192,192,192 "dialog face" || status=1
    # The heading runs across the top: its letters are dark.
    heading=$(dark_pixels "$shot" "$1" $(($2 + 3)) "$3" $(($2 + 24)))
    [ "$heading" -gt 100 ] || fail "the heading shows $heading dark pixels"
else
    fail "no client rectangle printed"
fi
# shellcheck disable=SC2046
set -- $(sed -n 's/^edit //p' "$work/dialog.out")
if [ $# -eq 4 ]; then
    digits=$(dark_pixels "$shot" $(($1 + 2)) $(($2 + 2)) $(($3 - 2)) $(($4 - 2)))
    [ "$digits" -gt 30 ] || fail "the edit box shows $digits dark pixels"
else
    fail "no edit rectangle printed"
fi
[ "$status" -eq 0 ] || cat "$work/dialog.out" >&2
exit "$status"
