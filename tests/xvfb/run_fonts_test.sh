#!/bin/sh
# The real program under font configurations that are not the expected ones,
# each written into WORKDIR for FONTCONFIG_FILE.
# No font at all (the configuration's one folder is empty): the program exits
# with 1 at once, naming the faces and fonts-liberation2 on standard error,
# before it opens any display: without DISPLAY the reason is still the fonts,
# and on a private X server no window is ever created (xev watches the root).
# Only the DejaVu faces: one line on standard error for each face of the
# resources (the face asked for, the DejaVu face that draws it, the package
# fonts-liberation2), and both screens as with the program's own faces: the
# simulation dialog 375 x 392 centred (its face just inside its right and
# bottom edges, the backdrop just outside), particles in the gas region and
# none below it or beside the container, the heading's letters; the corner
# button opens the catalogue with its background and fifteen grey tiles at
# their places and the overview's text in the pane; Escape ends it with 0.
# The screenshots stay in WORKDIR when a check fails.
# Usage: run_fonts_test.sh PROGRAM WORKDIR
# shellcheck disable=SC2086
set -u
program=$1
work=$2
. "$(dirname "$0")/xvfb.sh"
. "$(dirname "$0")/tourbelin_screens.sh"
xvfb_require convert import xev
mkdir -p "$work"
rm -f "$work"/*.png

# fonts_config NAME FOLDER: a configuration whose only fonts are FOLDER's.
fonts_config() {
    mkdir -p "$work/$1"
    cat >"$work/$1/fonts.conf" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig>
  <dir>$2</dir>
  <cachedir>$work/$1/cache</cachedir>
</fontconfig>
CONF
    echo "$work/$1/fonts.conf"
}

# count_colour FILE L T R B R,G,B: how many pixels of the area have exactly that colour.
count_colour() {
    convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -alpha off \
        -fill black +opaque "rgb($6)" -fill white -opaque "rgb($6)" \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

mkdir -p "$work/no-fonts"
empty_config=$(fonts_config empty "$work/no-fonts")

# No font, no display: the fonts are the reason, not the display.
env -u DISPLAY -u WAYLAND_DISPLAY FONTCONFIG_FILE="$empty_config" timeout 20 "$program" \
    >"$work/empty-nodisplay.out" 2>"$work/empty-nodisplay.err"
code=$?
[ "$code" -eq 1 ] || fail "no font, no display: exit $code, not 1"
grep -q "^tourbelin: no font found for \"MS Sans Serif\", \"Arial\", \"Times New Roman\".*fonts-liberation2" \
    "$work/empty-nodisplay.err" || fail "no font, no display: $(cat "$work/empty-nodisplay.err")"
! grep -q "display" "$work/empty-nodisplay.err" || fail "no font: the display was tried first"

xvfb_start "${screen_width}x${screen_height}" || exit 1

# No font on a real X server: exit 1 within the timeout, and no window created.
xev -root -event substructure >"$work/empty-xev.log" 2>&1 &
xev_pid=$!
sleep 0.3
FONTCONFIG_FILE="$empty_config" timeout 20 "$program" >"$work/empty.out" 2>"$work/empty.err"
code=$?
sleep 0.3
kill "$xev_pid" 2>/dev/null
wait "$xev_pid" 2>/dev/null
[ "$code" -eq 1 ] || fail "no font: exit $code, not 1: $(cat "$work/empty.err")"
grep -q "fonts-liberation2" "$work/empty.err" || fail "no font: the package is not named: $(cat "$work/empty.err")"
[ "$(wc -l <"$work/empty.err")" -eq 1 ] || fail "no font: more than the one line: $(cat "$work/empty.err")"
! grep -q "CreateNotify" "$work/empty-xev.log" || fail "no font: a window was created"

# Only DejaVu.
if [ ! -e /usr/share/fonts/truetype/dejavu/DejaVuSans.ttf ]; then
    echo "skipped: fonts-dejavu-core is not installed" >&2
    exit "$XVFB_SKIP"
fi
dejavu_config=$(fonts_config dejavu /usr/share/fonts/truetype/dejavu)
FONTCONFIG_FILE="$dejavu_config" timeout 40 "$program" >"$work/dejavu.out" 2>"$work/dejavu.err" &
pid=$!
if ! wait_screen "$work/simulation.png" is_simulation 5; then
    fail "DejaVu only: no simulation screen"
else
    sleep 1.5
    import -window root "$work/simulation.png"
    shot="$work/simulation.png"
    expect_pixel "$shot" $((left + client_width - 7)) $((top + 200)) "$beige" "dialog face at the right edge" || status=1
    expect_pixel "$shot" $((left + client_width + frame + 4)) $((top + 200)) "$navy" \
        "backdrop right of the dialog" || status=1
    expect_pixel "$shot" $((left + client_width - 7)) $((top + client_height - 6)) "$beige" \
        "dialog face at the bottom edge" || status=1
    set -- $(pixel "$shot" $((left + client_width - 7)) $((top + client_height + frame + 4)) | tr , ' ')
    [ "$3" -gt $(($1 + 40)) ] || fail "below the dialog is $1,$2,$3, not the backdrop's blue"
    particles=$(count_colour "$shot" $((left + 9)) $((top + 194)) $((left + 225)) $((top + 380)) 0,0,255)
    [ "$particles" -ge 20 ] || fail "DejaVu only: the gas shows $particles particle pixels"
    below=$(count_colour "$shot" "$left" $((top + 380)) $((left + client_width)) $((top + client_height)) 0,0,255)
    beside=$(count_colour "$shot" $((left + 240)) "$top" $((left + client_width)) $((top + client_height)) 0,0,255)
    [ $((below + beside)) -eq 0 ] || fail "DejaVu only: particle pixels outside the container ($below below, $beside beside)"
    heading=$(dark_pixels "$shot" "$left" $((top + 3)) $((left + client_width)) $((top + 24)))
    [ "$heading" -gt 100 ] || fail "DejaVu only: the heading shows $heading dark pixels"

    click_at "$corner"
    if wait_screen "$work/catalogue.png" is_catalogue 3; then
        sleep 0.5
        import -window root "$work/catalogue.png"
        tiles=
        for k in 1 2 3 4 5 6 7 8 9 10 11 12 13 14 15; do
            tiles="$tiles $(tile_point "$k" 4 6)"
        done
        all_pixels_are "$work/catalogue.png" "$grey" $tiles || fail "DejaVu only: not every tile is grey where it belongs"
        pane_left=$(($(catalogue_x 4) + 3))
        pane_top=$(($(catalogue_y 302) + 3))
        text=$(dark_pixels "$work/catalogue.png" "$pane_left" "$pane_top" $((pane_left + 300)) $((pane_top + 40)))
        [ "$text" -gt 100 ] || fail "DejaVu only: the pane shows $text dark pixels of text"
        grey_pane=$(count_colour "$work/catalogue.png" "$pane_left" "$pane_top" $(($(catalogue_x 494) - 3)) \
            $(($(catalogue_y 363) - 3)) "$grey")
        [ "$grey_pane" -gt 10000 ] || fail "DejaVu only: the pane is not in place ($grey_pane grey pixels)"
    else
        fail "DejaVu only: no catalogue after the corner button"
    fi
    xdotool key Escape
fi
tries=0
while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 20 ]; do
    sleep 0.1
    tries=$((tries + 1))
done
kill "$pid" 2>/dev/null
wait "$pid"
code=$?
[ "$code" -eq 0 ] || fail "DejaVu only: exit $code: $(cat "$work/dejavu.err")"
for face in "MS Sans Serif" "Arial" "Times New Roman"; do
    grep -q "^tourbelin: the face \"$face\" is drawn in DejaVu .*fonts-liberation2" "$work/dejavu.err" ||
        fail "DejaVu only: no line for $face: $(cat "$work/dejavu.err")"
done
[ "$(grep -c "is drawn in" "$work/dejavu.err")" -eq 3 ] || fail "DejaVu only: not one line a face: $(cat "$work/dejavu.err")"

if [ "$status" -eq 0 ]; then
    rm -f "$work"/*.png
else
    echo "screenshots kept in $work" >&2
fi
exit "$status"
