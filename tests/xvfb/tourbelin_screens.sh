# shellcheck shell=sh disable=SC2034,SC2086,SC2046
# Sourced by the scripts that drive the real program on a private X server
# (1280 x 800 unless screen_width and screen_height are set before, the size of
# the logical screen): where its screens and buttons lie, computed from the dialog
# layouts (each dialog centred on the screen, dialog units converted with the
# base units 6 x 13), and how to tell from a screenshot which screen shows.
# Points are "x,y" words.

: "${screen_width:=1280}" "${screen_height:=800}"

# mul_div A B C: A * B / C rounded to the nearest, as dialog units are converted.
mul_div() {
    echo $((($1 * $2 + $3 / 2) / $3))
}

# The simulation dialog's client area in pixels (250 x 241 dialog units) and its frame.
client_width=$(mul_div 250 6 4)
client_height=$(mul_div 241 13 8)
frame=3
left=$(((screen_width - client_width - 2 * frame) / 2 + frame))
top=$(((screen_height - client_height - 2 * frame) / 2 + frame))

# The catalogue: 535 x 366 dialog units, no frame, centred.
catalogue_left=$(((screen_width - $(mul_div 535 6 4)) / 2))
catalogue_top=$(((screen_height - $(mul_div 366 13 8)) / 2))
# catalogue_x DU / catalogue_y DU: the screen pixel of a catalogue point in dialog units.
catalogue_x() { echo $((catalogue_left + $(mul_div "$1" 6 4))); }
catalogue_y() { echo $((catalogue_top + $(mul_div "$1" 13 8))); }

beige=203,189,167
navy=0,0,128
grey=192,192,192

# Points of bare catalogue background: in the left margin at the screen's
# middle row (backdrop when the simulation shows), between two tile columns,
# and between the last tile row and the pane.
catalogue_points="$(catalogue_x 2),$((screen_height / 2)) $(catalogue_x 103),$(catalogue_y 50) $(catalogue_x 300),$(catalogue_y 299)"
simulation_points="$(catalogue_x 2),$((screen_height / 2)) $((left + 5)),$((top + 30))"

# tile_point K DX DY: a point of tile k (1 to 15), in dialog units from its corner.
tile_point() {
    column=$((($1 - 1) % 5))
    row=$((($1 - 1) / 5))
    echo "$(catalogue_x $((4 + 109 * column + $2))),$(catalogue_y $((5 + 101 * row + $3)))"
}

# "Retour" is 44 x 46 pixels from its corner; the corner button 36 x 37, 50 pixels from the screen's.
retour="$(($(catalogue_x 498) + 22)),$(($(catalogue_y 302) + 23))"
corner="$((screen_width - 50 + 18)),$((screen_height - 50 + 18))"

# click_at X,Y
click_at() {
    xdotool mousemove "${1%,*}" "${1#*,}" click 1
}

# all_pixels_are FILE R,G,B X,Y...: every point has that colour.
all_pixels_are() {
    file=$1
    colour=$2
    shift 2
    ! pixels "$file" "$@" | grep -qvx "$colour"
}

is_catalogue() { all_pixels_are "$1" "$beige" $catalogue_points; }
is_simulation() {
    set -- $(pixels "$1" $simulation_points)
    [ "$1" = "$navy" ] && [ "$2" = "$beige" ]
}

# wait_screen FILE CHECK SECONDS: screenshots into FILE until CHECK FILE holds,
# for at most SECONDS; false if it never did.
wait_screen() {
    deadline=$(($(date +%s%N) + $3 * 1000000000))
    until import -window root "$1" 2>/dev/null && "$2" "$1"; do
        [ "$(date +%s%N)" -lt "$deadline" ] || return 1
        sleep 0.05
    done
}
