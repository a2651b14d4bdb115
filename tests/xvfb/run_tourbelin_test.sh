#!/bin/sh
# The real program under a private X server, driven as a pupil would drive it.
# First run: after two seconds the screenshot shows the backdrop's gradient,
# the simulation dialog centred on it with particles in the container, both
# gauges and the heading; Escape ends it with exit code 0 promptly (within five seconds).
# Second run: once the hit count has shown, the corner button opens the
# catalogue (its background, fifteen grey tiles, the grey pane with the
# overview); a click on tile 8 puts this program's description in the pane;
# "Retour" brings a new simulation with particles and an empty hit count;
# five more round trips, each screen up within two seconds; Escape in the
# catalogue ends it with exit code 0 promptly (within five seconds).
# Third run: input that reaches the program in one batch, as on a busy machine
# (the program stopped while xdotool sends it): each burst ends on its screen
# with the program still running, and two Escapes in one batch end it with 0.
# The screenshots of each step stay in WORKDIR when a check fails.
# Usage: run_tourbelin_test.sh PROGRAM WORKDIR
# The checks are called through shot_until, and lists of points are split on purpose.
# shellcheck disable=SC2317,SC2086,SC2046
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/tourbelin_screens.sh"
xvfb_require convert import compare
mkdir -p "$work"
rm -f "$work"/*.png

# The seconds a screen may take to come up after the click that asks for it.
switch_seconds=2

# The pane (4, 302, 490 x 61 dialog units) inside its borders, also as a crop geometry.
pane_left=$(($(catalogue_x 4) + 3))
pane_top=$(($(catalogue_y 302) + 3))
pane_right=$(($(catalogue_x 494) - 3))
pane_bottom=$(($(catalogue_y 363) - 3))
pane_geometry="$((pane_right - pane_left))x$((pane_bottom - pane_top))+$pane_left+$pane_top"

# count_colour FILE L T R B R,G,B: how many pixels of the area have exactly that colour.
count_colour() {
    convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -alpha off \
        -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# expect_client_pixel FILE X Y R,G,B WHAT: one pixel of the simulation dialog's client area.
expect_client_pixel() {
    expect_pixel "$1" $((left + $2)) $((top + $3)) "$4" "$5" || status=1
}

# The pane's pixels differ from those of WORKDIR/pane-overview.png.
pane_changed() {
    convert "$1" -crop "$pane_geometry" +repage "$work/pane.png"
    differ=$(compare -metric AE "$work/pane-overview.png" "$work/pane.png" null: 2>&1)
    [ "${differ%% *}" -gt 200 ] 2>/dev/null
}

# shot_until NAME CHECK [SECONDS]: screenshots into WORKDIR/NAME.png until
# CHECK FILE holds, for at most SECONDS (switch_seconds); false if it never did.
shot_until() {
    wait_screen "$work/$1.png" "$2" "${3:-$switch_seconds}"
}

# start_program NAME: runs the program in the background, its output in WORKDIR/NAME.*
start_program() {
    timeout 40 "$program" >"$work/$1.out" 2>"$work/$1.err" &
    pid=$!
}

# expect_exit_zero NAME WHAT: the program ends promptly (within five seconds), with exit code 0.
expect_exit_zero() {
    xvfb_expect_end 0 "$2" "$work/$1.err"
}

# expect_particles FILE WHAT: particles in the gas under the plate, and none in the gauges' column.
expect_particles() {
    particles=$(count_colour "$1" $((left + 9)) $((top + 194)) $((left + 225)) $((top + 380)) 0,0,255)
    [ "$particles" -ge 20 ] || fail "$2: the gas shows $particles particle pixels"
    strays=$(count_colour "$1" $((left + 240)) "$top" $((left + client_width)) $((top + client_height)) 0,0,255)
    [ "$strays" -eq 0 ] || fail "$2: $strays particle pixels outside the container"
}

# hit_count_pixels FILE: the dark pixels of the hit count (165, 175, 74 x 14 dialog units).
hit_count_pixels() {
    dark_pixels "$1" $((left + $(mul_div 165 6 4))) $((top + $(mul_div 175 13 8))) \
        $((left + $(mul_div 239 6 4))) $((top + $(mul_div 189 13 8)))
}

shows_hit_count() { [ "$(hit_count_pixels "$1")" -gt 10 ]; }

# check_first_frame FILE: the simulation screen two seconds after the start.
check_first_frame() {
    # The backdrop: its blue base around the middle row, black at the top.
    expect_pixel "$1" 100 $((screen_height / 2)) "$navy" "backdrop's base" || status=1
    set -- "$1" $(pixel "$1" 100 2 | tr , ' ')
    if [ "$2" -ge 16 ] || [ "$3" -ge 16 ] || [ "$4" -ge 16 ]; then
        fail "backdrop's top is $2,$3,$4, not black"
    fi

    # The dialog, centred: its face inside both edges, the backdrop just outside.
    expect_client_pixel "$1" 365 200 "$beige" "dialog face at the right edge"
    expect_client_pixel "$1" 5 30 "$beige" "dialog face at the top left"
    expect_pixel "$1" $((left - frame - 4)) $((top + 200)) "$navy" "backdrop left of the dialog" || status=1
    expect_pixel "$1" $((left + client_width + frame + 4)) $((top + 200)) "$navy" \
        "backdrop right of the dialog" || status=1

    expect_particles "$1" "first simulation"

    # The pressure gauge's orange bar, at the left end of its control.
    expect_client_pixel "$1" 250 61 231,162,43 "pressure gauge"
    # The temperature gauge's gradient: blue at its cold end, red further on.
    set -- "$1" $(pixel "$1" $((left + 250)) $((top + 113)) | tr , ' ')
    [ "$4" -gt $(($2 + 50)) ] || fail "temperature gauge's cold end is $2,$3,$4, not blue"
    set -- "$1" $(pixel "$1" $((left + 290)) $((top + 113)) | tr , ' ')
    [ "$2" -gt $(($4 + 20)) ] || fail "temperature gauge's warm part is $2,$3,$4, not red"

    # The heading's dark letters in its band along the top.
    heading=$(dark_pixels "$1" "$left" $((top + 3)) $((left + client_width)) $((top + 24)))
    [ "$heading" -gt 100 ] || fail "the heading shows $heading dark pixels"
}

# expect_grey_pane FILE WHAT: most of the pane is its grey background.
expect_grey_pane() {
    pane_area=$(((pane_right - pane_left) * (pane_bottom - pane_top)))
    pane_grey=$(count_colour "$1" "$pane_left" "$pane_top" "$pane_right" "$pane_bottom" "$grey")
    [ $((pane_grey * 2)) -gt "$pane_area" ] || fail "$2: the pane shows $pane_grey grey pixels of $pane_area"
}

# check_catalogue FILE: the catalogue as it opens.
check_catalogue() {
    tiles=
    for k in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
        tiles="$tiles $(tile_point "$k" 4 6)"
    done
    all_pixels_are "$1" "$grey" $tiles || fail "not every tile is grey: $(pixels "$1" $tiles | tr '\n' ' ')"
    expect_grey_pane "$1" "the overview"
    dark=$(dark_pixels "$1" "$pane_left" "$pane_top" $((pane_left + 300)) $((pane_top + 40)))
    [ "$dark" -gt 100 ] || fail "the pane shows $dark dark pixels of text"
}

# round_trip N TILE: corner button, a tile, "Retour", each screen up in time.
round_trip() {
    click_at "$corner"
    shot_until "trip$1-catalogue" is_catalogue || fail "round trip $1: no catalogue after the corner button"
    click_at "$(tile_point "$2" 45 45)"
    sleep 0.2
    click_at "$retour"
    shot_until "trip$1-simulation" is_simulation || fail "round trip $1: no simulation after Retour"
}

# burst XDOTOOL-ARGS...: the input reaches the program in one batch: it is
# stopped while xdotool sends it, then continued (the program itself, the
# child of the timeout that start_program puts around it).
burst() {
    child=$(pgrep -P "$pid")
    kill -STOP "$child"
    xdotool "$@"
    sleep 0.2
    kill -CONT "$child"
}

# expect_burst NAME CHECK WHAT: after a burst, the screen that CHECK tells,
# the program running; false if not.
expect_burst() {
    if ! kill -0 "$pid" 2>/dev/null; then
        fail "$3: the program ended"
        return 1
    fi
    shot_until "$1" "$2" || { fail "$3: not the expected screen"; return 1; }
}

# burst_trip N: both screens driven by bursts, from the simulation with the
# pointer on the corner button back to it; false at the first failure.
burst_trip() {
    burst click 1 mousemove_relative 3 3
    expect_burst "burst$1-corner-move" is_catalogue "a click on the corner button, then a move" || return 1
    burst mousemove "${retour%,*}" "${retour#*,}" click 1 click 1
    expect_burst "burst$1-retour-twice" is_simulation "two clicks on Retour" || return 1
    burst mousemove "${corner%,*}" "${corner#*,}" click 1 click 1 click 1
    expect_burst "burst$1-corner-thrice" is_catalogue "three clicks on the corner button" || return 1
    burst mousemove "${retour%,*}" "${retour#*,}" click 1 mousemove_relative -- -40 -40
    expect_burst "burst$1-retour-move" is_simulation "a click on Retour, then a move" || return 1
    tile8=$(tile_point 8 45 45)
    burst mousemove "${corner%,*}" "${corner#*,}" click 1 mousemove "${tile8%,*}" "${tile8#*,}" click 1
    expect_burst "burst$1-corner-tile8" is_catalogue "a click on the corner button, then on tile 8" || return 1
    shot_until "burst$1-tile8" pane_changed || { fail "burst $1: the pane does not show tile 8"; return 1; }
    burst mousemove "${retour%,*}" "${retour#*,}" click 1
    expect_burst "burst$1-back" is_simulation "Retour" || return 1
    xdotool mousemove "${corner%,*}" "${corner#*,}"
}

expect_no_display "$work" "$program"

xvfb_start "${screen_width}x${screen_height}" || exit 1

start_program escape
sleep 2
import -window root "$work/simulation.png" || fail "no screenshot"
xdotool key Escape
expect_exit_zero escape "Escape in the simulation"
[ -s "$work/simulation.png" ] && check_first_frame "$work/simulation.png"

start_program cycle
# Five seconds after the start the hit count shows a number.
sleep 4.5
shot_until hits shows_hit_count 3 || fail "no hit count after five seconds"

click_at "$corner"
if shot_until catalogue is_catalogue; then
    check_catalogue "$work/catalogue.png"
    convert "$work/catalogue.png" -crop "$pane_geometry" +repage "$work/pane-overview.png"
    click_at "$(tile_point 8 45 45)"
    shot_until tile8 pane_changed || fail "the pane did not change after a click on tile 8"
    expect_grey_pane "$work/tile8.png" "tile 8's description"
    click_at "$retour"
    if shot_until retour is_simulation; then
        expect_particles "$work/retour.png" "the simulation after Retour"
        [ "$(hit_count_pixels "$work/retour.png")" -eq 0 ] || fail "the new simulation's hit count is not empty"
    else
        fail "no simulation after Retour"
    fi
else
    fail "no catalogue after the corner button"
fi

for trip in 2 3 4 5 6; do
    round_trip "$trip" $((trip * 2))
done
expect_particles "$work/trip6-simulation.png" "the simulation after six round trips"

click_at "$corner"
shot_until last-catalogue is_catalogue || fail "no catalogue for the last time"
xdotool key Escape
expect_exit_zero cycle "Escape in the catalogue"

start_program bursts
shot_until bursts-start is_simulation 3 || fail "bursts: no simulation at the start"
xdotool mousemove "${corner%,*}" "${corner#*,}"
sleep 0.2
if burst_trip 1 && burst_trip 2; then
    click_at "$corner"
    shot_until bursts-last-catalogue is_catalogue || fail "bursts: no catalogue for the last time"
    burst key Escape Escape
    expect_exit_zero bursts "two Escapes in one batch in the catalogue"
else
    kill "$pid" 2>/dev/null
    wait "$pid"
fi

if [ "$status" -eq 0 ]; then
    rm -f "$work"/*.png
else
    echo "screenshots kept in $work" >&2
fi
exit "$status"
