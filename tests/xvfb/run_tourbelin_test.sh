#!/bin/sh
# The real program under a private X server: after two seconds the
# screenshot shows the backdrop's gradient, the simulation dialog centred on
# it with particles in the container, both gauges and the heading; Escape
# ends it with exit code 0 within a second, and in a second run so does
# Escape in the catalogue that the corner button opens.
# Usage: run_tourbelin_test.sh PROGRAM WORKDIR
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
xvfb_require convert import
mkdir -p "$work"
shot="$work/tourbelin.png"
rm -f "$shot"

screen_width=1280
screen_height=800
# The dialog's client area in pixels (250x241 dialog units) and its frame.
client_width=375
client_height=392
frame=3
left=$(((screen_width - client_width - 2 * frame) / 2 + frame))
top=$(((screen_height - client_height - 2 * frame) / 2 + frame))

# count_colour FILE L T R B R,G,B: how many pixels of the area have exactly that colour.
count_colour() {
    convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -alpha off \
        -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# expect_client_pixel X Y R,G,B WHAT: one pixel of the dialog's client area.
expect_client_pixel() {
    expect_pixel "$shot" $((left + $1)) $((top + $2)) "$3" "$4" || status=1
}

# start_program NAME: runs the program in the background, its output in WORKDIR/NAME.*
start_program() {
    timeout 20 "$program" >"$work/$1.out" 2>"$work/$1.err" &
    pid=$!
}

# expect_exit_zero NAME WHAT: the program ends within a second, with exit code 0.
expect_exit_zero() {
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 10 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$2: the program still runs after a second"
        kill "$pid" 2>/dev/null
    fi
    wait "$pid"
    code=$?
    [ "$code" -eq 0 ] || fail "$2: the program ended with $code: $(cat "$work/$1.err")"
}

expect_no_display "$work" "$program"

xvfb_start "${screen_width}x${screen_height}" || exit 1

start_program escape
sleep 2
import -window root "$shot" || fail "no screenshot"
xdotool key Escape
expect_exit_zero escape "Escape"

if [ -s "$shot" ]; then
    # The backdrop: its blue base around the middle row, black at the top.
    expect_pixel "$shot" 100 $((screen_height / 2)) 0,0,128 "backdrop's base" || status=1
    # shellcheck disable=SC2046
    set -- $(pixel "$shot" 100 2 | tr , ' ')
    if [ "$1" -ge 16 ] || [ "$2" -ge 16 ] || [ "$3" -ge 16 ]; then
        fail "backdrop's top is $1,$2,$3, not black"
    fi

    # The dialog, centred: its face inside both edges, the backdrop just outside.
    expect_client_pixel 365 200 203,189,167 "dialog face at the right edge"
    expect_client_pixel 5 30 203,189,167 "dialog face at the top left"
    expect_pixel "$shot" $((left - frame - 4)) $((top + 200)) 0,0,128 "backdrop left of the dialog" || status=1
    expect_pixel "$shot" $((left + client_width + frame + 4)) $((top + 200)) 0,0,128 \
        "backdrop right of the dialog" || status=1

    # Particles in the gas under the plate, and none in the gauges' column.
    particles=$(count_colour "$shot" $((left + 9)) $((top + 194)) $((left + 225)) $((top + 380)) 0,0,255)
    [ "$particles" -ge 20 ] || fail "the gas shows $particles particle pixels"
    strays=$(count_colour "$shot" $((left + 240)) "$top" $((left + client_width)) $((top + client_height)) 0,0,255)
    [ "$strays" -eq 0 ] || fail "$strays particle pixels outside the container"

    # The pressure gauge's orange bar, at the left end of its control.
    expect_client_pixel 250 61 231,162,43 "pressure gauge"
    # The temperature gauge's gradient: blue at its cold end, red further on.
    # shellcheck disable=SC2046
    set -- $(pixel "$shot" $((left + 250)) $((top + 113)) | tr , ' ')
    [ "$3" -gt $(($1 + 50)) ] || fail "temperature gauge's cold end is $1,$2,$3, not blue"
    # shellcheck disable=SC2046
    set -- $(pixel "$shot" $((left + 290)) $((top + 113)) | tr , ' ')
    [ "$1" -gt $(($3 + 20)) ] || fail "temperature gauge's warm part is $1,$2,$3, not red"

    # The heading's dark letters in its band along the top.
    heading=$(dark_pixels "$shot" "$left" $((top + 3)) $((left + client_width)) $((top + 24)))
    [ "$heading" -gt 100 ] || fail "the heading shows $heading dark pixels"
fi

# The corner button, at the bottom right of the backdrop, opens the catalogue.
start_program corner
sleep 1
xdotool mousemove $((screen_width - 50 + 18)) $((screen_height - 50 + 18)) click 1
sleep 1
xdotool key Escape
expect_exit_zero corner "Escape in the catalogue"

exit "$status"
