# The scripts that source this file read its status.
# shellcheck shell=sh disable=SC2034
# Shared by the scripts that run a program on a private X server: sourced,
# it starts Xvfb on the first free display number from :90 and stops it when
# the script exits, however it exits.

# The skip code the test runner knows.
XVFB_SKIP=77

xvfb_require() {
    for tool in Xvfb xdotool xdpyinfo "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed" >&2
            exit "$XVFB_SKIP"
        fi
    done
}

xvfb_stop() {
    if [ -n "${XVFB_PID:-}" ]; then
        kill "$XVFB_PID" 2>/dev/null
        wait "$XVFB_PID" 2>/dev/null
        XVFB_PID=
    fi
}

# xvfb_start WIDTHxHEIGHT: sets DISPLAY, or fails after a few tries.
xvfb_start() {
    size=$1
    trap xvfb_stop EXIT
    trap 'exit 1' INT TERM
    number=90
    while [ "$number" -lt 130 ]; do
        if [ ! -e "/tmp/.X$number-lock" ] && [ ! -e "/tmp/.X11-unix/X$number" ]; then
            Xvfb ":$number" -screen 0 "${size}x24" -nolisten tcp >/dev/null 2>&1 &
            XVFB_PID=$!
            tries=0
            while [ "$tries" -lt 50 ]; do
                if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
                    export DISPLAY=":$number"
                    return 0
                fi
                if ! kill -0 "$XVFB_PID" 2>/dev/null; then
                    break
                fi
                sleep 0.1
                tries=$((tries + 1))
            done
            xvfb_stop
        fi
        number=$((number + 1))
    done
    echo "cannot start Xvfb" >&2
    return 1
}

# xvfb_wait_window NAME: the id of the first window with that name, waiting
# up to five seconds for it.
xvfb_wait_window() {
    tries=0
    while [ "$tries" -lt 50 ]; do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | head -n 1)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        sleep 0.1
        tries=$((tries + 1))
    done
    return 1
}

# pixels FILE X,Y...: "r,g,b" of each point, one a line, read in one pass.
pixels() {
    file=$1
    shift
    format=
    for point in "$@"; do
        x=${point%,*}
        y=${point#*,}
        format="$format%[fx:int(255*p{$x,$y}.r+0.5)],%[fx:int(255*p{$x,$y}.g+0.5)],%[fx:int(255*p{$x,$y}.b+0.5)]\n"
    done
    convert "$file" -format "$format" info:
}

# pixel FILE X Y: "r,g,b" of one pixel of an image file.
pixel() {
    pixels "$1" "$2,$3"
}

# expect_pixel FILE X Y R,G,B WHAT
expect_pixel() {
    got=$(pixel "$1" "$2" "$3")
    if [ "$got" != "$4" ]; then
        echo "FAIL: $5: pixel ($2, $3) of $1 is $got, expected $4" >&2
        return 1
    fi
}

# dark_pixels FILE L T R B: how many pixels of the area are darker than mid-grey.
dark_pixels() {
    convert "$1" -crop "$(($4 - $2))x$(($5 - $3))+$2+$3" +repage -colorspace Gray -threshold 50% -negate \
        -format "%[fx:int(mean*w*h+0.5)]" info:
}

# Failures are counted, so that one run reports every check that failed.
status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# xvfb_expect_end CODE WHAT ERRORS: the program of $pid ends within five
# seconds (a hang, not a slow machine) with that exit code; else a failure
# that quotes the end of its ERRORS file.
xvfb_expect_end() {
    tries=0
    while kill -0 "$pid" 2>/dev/null && [ "$tries" -lt 50 ]; do
        sleep 0.1
        tries=$((tries + 1))
    done
    if kill -0 "$pid" 2>/dev/null; then
        fail "$2: the program still runs after five seconds"
        kill "$pid" 2>/dev/null
    fi
    wait "$pid"
    code=$?
    [ "$code" -eq "$1" ] || fail "$2: the program ended with $code, not $1: $(tail -n 5 "$3" 2>/dev/null)"
}

# expect_no_display OUTDIR PROGRAM ARGS...: with no X server to reach, the
# program fails and says why on standard error.
expect_no_display() {
    errors="$1/nodisplay.err"
    shift
    if env -u DISPLAY -u WAYLAND_DISPLAY SDL_VIDEODRIVER=x11 "$@" >/dev/null 2>"$errors"; then
        fail "the program ran without a display"
    elif ! grep -q "cannot open the display" "$errors"; then
        fail "no message on standard error without a display"
    fi
}
