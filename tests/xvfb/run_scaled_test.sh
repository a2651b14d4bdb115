#!/bin/sh
# The real program on a 3840 x 2160 X server, as on a classroom projector.
# Full screen at its default scale, 2: every pixel of the screen belongs to a
# crisp 2 x 2 block, the simulation dialog spans 750 pixels, centred, and the
# right speed arrow, the corner button, tile 8 and "Retour" answer clicks at
# their scaled places; the window carries the dialog's title, the program's
# icon and the class the menu entry names; Escape ends it with 0.
# In a window (--window): 2560 x 1600, that is 1280 x 800 at scale 2, titled
# and answering Escape. A screen the desktop lacks is refused with exit 2,
# and a display that is not there is named in the message, exit 1.
# Usage: run_scaled_test.sh PROGRAM WORKDIR
# shellcheck disable=SC2086,SC2046
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
screen_width=1920
screen_height=1080
. "$(dirname "$0")/tourbelin_screens.sh"
xvfb_require convert import compare xprop
mkdir -p "$work"
rm -f "$work"/*.png

k=2

# real X,Y: the middle of the screen pixels that show a logical point.
real() {
    echo "$((${1%,*} * k + k / 2)),$((${1#*,} * k + k / 2))"
}

# logical_view FILE: the screenshot brought down to the logical screen, one
# pixel of each block, into FILE.logical.png.
logical_view() {
    convert "$1" -sample "$((100 / k))%" "$1.logical.png"
}

scaled_simulation() { logical_view "$1" && is_simulation "$1.logical.png"; }
scaled_catalogue() { logical_view "$1" && is_catalogue "$1.logical.png"; }

# The pane and the temperature gauge on the logical screen, as crop geometries.
pane_geometry="$(($(catalogue_x 494) - $(catalogue_x 4) - 6))x$(($(catalogue_y 363) - $(catalogue_y 302) - 6))+$(($(catalogue_x 4) + 3))+$(($(catalogue_y 302) + 3))"
gauge_geometry="$(mul_div 76 6 4)x$(mul_div 11 13 8)+$((left + $(mul_div 164 6 4)))+$((top + $(mul_div 64 13 8)))"

# differs FILE GEOMETRY BEFORE: the area of the logical view differs from BEFORE.
differs() {
    convert "$1.logical.png" -crop "$2" +repage "$1.area.png"
    changed=$(compare -metric AE "$3" "$1.area.png" null: 2>&1)
    [ "${changed%% *}" -gt 20 ] 2>/dev/null
}

gauge_moved() { scaled_simulation "$1" && differs "$1" "$gauge_geometry" "$work/gauge-before.png"; }
pane_moved() { scaled_catalogue "$1" && differs "$1" "$pane_geometry" "$work/pane-before.png"; }

shot_until() {
    wait_screen "$work/$1.png" "$2" 3
}

click_real() {
    at=$(real "$1")
    xdotool mousemove "${at%,*}" "${at#*,}" click 1
}


xvfb_start 3840x2160 || exit 1

timeout 40 "$program" >"$work/full.out" 2>"$work/full.err" &
pid=$!
if ! shot_until start scaled_simulation; then
    fail "no simulation screen at scale 2: $(cat "$work/full.err")"
else
    # Every pixel a 2 x 2 block: the logical view scaled back up is the shot.
    convert "$work/start.png.logical.png" -sample 200% "$work/start-blocks.png"
    blurred=$(compare -metric AE "$work/start.png" "$work/start-blocks.png" null: 2>&1)
    [ "${blurred%% *}" = 0 ] || fail "$blurred pixels are not part of a crisp 2 x 2 block"
    # The dialog's face just inside both edges of its 750-pixel client area, its frame just outside.
    row=$(((top + 30) * k))
    for x in $((left * k)) $(((left + client_width) * k - 1)); do
        expect_pixel "$work/start.png" "$x" "$row" "$beige" "the dialog's face at its scaled edge" || status=1
    done
    for x in $((left * k - 1)) $(((left + client_width) * k)); do
        expect_pixel "$work/start.png" "$x" "$row" "$grey" "the dialog's frame at its scaled edge" || status=1
    done

    id=$(xdotool search --class Tourbelin | head -n 1)
    props=$(xprop -id "$id" WM_CLASS _NET_WM_NAME _NET_WM_ICON 2>&1 | head -n 3)
    echo "$props" | grep -q 'WM_CLASS(STRING) = "tourbelin", "Tourbelin"' || fail "the window's class: $props"
    echo "$props" | grep -q '_NET_WM_NAME(UTF8_STRING) = "Tourbelin V:1.00"' || fail "the window's title: $props"
    echo "$props" | grep -q 'Icon (32 x 32)' || fail "the window's icon: $props"

    convert "$work/start.png.logical.png" -crop "$gauge_geometry" +repage "$work/gauge-before.png"
    click_real "$((left + $(mul_div 87 6 4))),$((top + $(mul_div 35 13 8)))"
    shot_until speed-up gauge_moved || fail "the right speed arrow: the temperature gauge did not move"

    click_real "$corner"
    if ! shot_until catalogue scaled_catalogue; then
        fail "no catalogue after a click on the scaled corner button"
    else
        convert "$work/catalogue.png.logical.png" -crop "$pane_geometry" +repage "$work/pane-before.png"
        click_real "$(tile_point 8 45 45)"
        shot_until tile8 pane_moved || fail "tile 8: the pane did not change"
        click_real "$retour"
        shot_until back scaled_simulation || fail "no simulation after a click on the scaled Retour"
    fi
    xdotool key Escape
fi
xvfb_expect_end 0 "full screen at scale 2" "$work/full.err"

timeout 40 "$program" --window >"$work/window.out" 2>"$work/window.err" &
pid=$!
if ! id=$(xvfb_wait_window "Tourbelin V:1.00"); then
    fail "no window with --window: $(cat "$work/window.err")"
else
    geometry=$(xdotool getwindowgeometry "$id" | sed -n 's/.*Geometry: //p')
    [ "$geometry" = 2560x1600 ] || fail "the window is $geometry, not 1280 x 800 at scale 2"
    xdotool mousemove --window "$id" 100 100 sleep 0.3 key Escape
fi
xvfb_expect_end 0 "in a window" "$work/window.err"

"$program" --display 3 >/dev/null 2>"$work/screen.err"
code=$?
[ "$code" -eq 2 ] || fail "--display 3 on one screen ended with $code, not 2"
grep -q "there is no screen 3" "$work/screen.err" || fail "--display 3: $(head -n 1 "$work/screen.err")"

absent=:$(($(echo "$DISPLAY" | tr -d :) + 50))
DISPLAY=$absent "$program" >/dev/null 2>"$work/absent.err"
code=$?
[ "$code" -eq 1 ] || fail "an absent display ended with $code, not 1"
grep -q "cannot open the display $absent: " "$work/absent.err" || fail "an absent display: $(cat "$work/absent.err")"

exit "$status"
