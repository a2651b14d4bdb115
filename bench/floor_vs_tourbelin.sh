#!/bin/sh
# The running simulation screen against its floor, bench_floor: a bare SDL2
# program that opens the same full-screen window and presents the gas
# region's rectangle every 55 ms. Three cases: a 1920 x 1080 screen and a
# 3840 x 2160 one with --scale 1, against a 216 x 186 rectangle; 3840 x 2160
# at the default scale 2, against 432 x 372. Every run has a private Xvfb of
# the case's size.
# Figures: start to first complete frame (first_frame_probe), from starts of
# each program alone, the two taking turns. The CPU of all the process's
# threads over SECONDS after a 3 s settle, from the scheduler's statistics,
# and that CPU per 55 ms frame: measured with both programs running side by
# side over the same SECONDS, so that what else the machine does then weighs
# on both alike (run one after the other, the same program's CPU differs by
# a third and more between runs on a shared host). They swap servers, and
# which starts first, every round. Then the program started first ends, and
# the other's resident and proportional memory are read: with both running,
# the libraries they share would count half to each in the proportional
# figure. Escape ends each program. Medians over the rounds and starts, then
# one table of ratios (tourbelin / floor) against the targets.
# Usage: floor_vs_tourbelin.sh BUILD_DIR [SECONDS]   (30 s by default; a
# Release build on a quiet machine for the figures). Exits with 1 when a
# figure is missing or a program did not end cleanly, whatever the ratios.
set -u
build=${1:-build}
seconds=${2:-30}
case $seconds in
'' | *[!0-9]* | 0)
    echo "usage: floor_vs_tourbelin.sh BUILD_DIR [SECONDS] (SECONDS a whole number from 1)" >&2
    exit 2
    ;;
esac
here=$(dirname "$0")
# shellcheck source=tests/xvfb/xvfb.sh disable=SC1091
. "$here/../tests/xvfb/xvfb.sh"
# shellcheck source=bench/process_figures.sh disable=SC1091
. "$here/process_figures.sh"
xvfb_require
program=$build/app/tourbelin
floor=$build/bench/bench_floor
probe=$build/bench/first_frame_probe
for tool in "$program" "$floor" "$probe"; do
    [ -x "$tool" ] || { echo "not built: $tool" >&2; exit 1; }
done
# The cases set the scale themselves.
unset TOURBELIN_SCALE

settle=3
period_ms=55
# A measured round takes about SECONDS + 5 s, and there are three cases: as
# many rounds as keep the whole run within about six minutes, at least two,
# so that each program's memory is read. Starts alone take a second or two
# and vary the most: five of them per program and case.
rounds=$((300 / (3 * (seconds + 5))))
[ "$rounds" -ge 2 ] || rounds=2
starts=5

work=$(mktemp -d)
results=$work/results
notes=$work/notes
: >"$results"
: >"$notes"
# The programs running, and the server of a round's other display.
pids=
other_server=
# shellcheck disable=SC2317
cleanup() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null
    done
    [ -n "$other_server" ] && kill "$other_server" 2>/dev/null
    xvfb_stop
    rm -rf "$work"
}
trap cleanup EXIT

# start_server WIDTHxHEIGHT. Other scripts start servers on the same machine:
# one may have taken the display number at the same moment, and answered
# xvfb_start in place of ours, which could not start. Ours must still run, at
# the size asked for; else the next free number. xvfb_start sets its own exit
# trap: the script's cleanup stops the server too.
start_server() {
    tries=0
    while [ "$tries" -lt 5 ]; do
        xvfb_start "$1" || return 1
        trap cleanup EXIT
        sleep 0.2
        if kill -0 "$XVFB_PID" 2>/dev/null && xdpyinfo 2>/dev/null | grep -q "dimensions: *$1 pixels"; then
            return 0
        fi
        xvfb_stop
        tries=$((tries + 1))
    done
    return 1
}

note() {
    echo "$*" >>"$notes"
}

# record CASE PROGRAM FIGURE VALUE
record() {
    echo "$1|$2|$3|$4" >>"$results"
}

# wait_line PATTERN FILE: waits up to ten seconds for a line of the probe
# started last, which writes FILE.
wait_line() {
    tries=0
    while ! grep -q "$1" "$2"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 1000 ] || ! kill -0 "$started_probe" 2>/dev/null; then
            return 1
        fi
        sleep 0.01
    done
}

# tourbelin_probes WIDTH HEIGHT SCALE: two points of the simulation dialog,
# centred on the logical screen, as the real screen shows them: its beige
# face beside the controls, and the container's glass above the plate.
tourbelin_probes() {
    # shellcheck disable=SC2034
    (
        screen_width=$(($1 / $3))
        screen_height=$(($2 / $3))
        # shellcheck source=tests/xvfb/tourbelin_screens.sh disable=SC1091
        . "$here/../tests/xvfb/tourbelin_screens.sh"
        # shellcheck disable=SC2154
        echo "$(((left + 307) * $3)),$(((top + 315) * $3)):cbbda7 $(((left + 118) * $3)),$(((top + 116) * $3)):eff3f6"
    )
}

# floor_probes WIDTH HEIGHT RECT: the floor's rectangle, centred, at two opposite corners.
floor_probes() {
    width=${3%x*}
    height=${3#*x}
    x=$((($1 - width) / 2))
    y=$((($2 - height) / 2))
    echo "$x,$y:2040a0 $((x + width - 1)),$((y + height - 1)):2040a0"
}

# end_program TITLE WHAT PID PROBE_PID: Escape to the program's window on
# $DISPLAY, SIGTERM if that has not ended it within five seconds; a note
# unless it ended with exit code 0.
end_program() {
    if window=$(xvfb_wait_window "$1"); then
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key Escape
    fi
    if ! timeout 5 tail --pid="$3" -f /dev/null; then
        note "$2: Escape did not end it, SIGTERM did"
        kill "$3" 2>/dev/null
    fi
    wait "$4"
    code=$?
    [ "$code" -eq 0 ] || note "$2: ended with exit code $code"
}

# start_program CASE PROGRAM TIMED PROBES COMMAND...: starts the program
# through the probe on $DISPLAY and waits for its first frame, which it
# records when TIMED is "yes". Sets started_pid and started_probe, or leaves
# started_pid empty (with a note) when the program did not start.
start_program() {
    case_name=$1
    program_name=$2
    what="$1, $2"
    output=$work/probe.$2
    timed=$3
    shift 3
    # shellcheck disable=SC2086
    "$probe" $1 -- "$2" ${3:-} >"$output" 2>&1 &
    started_probe=$!
    started_pid=
    if ! wait_line '^pid ' "$output" || ! wait_line 'frame' "$output"; then
        note "$what: did not start: $(tr '\n' ' ' <"$output")"
        pid=$(sed -n 's/^pid //p' "$output")
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
        wait "$started_probe"
        return
    fi
    started_pid=$(sed -n 's/^pid //p' "$output")
    pids="$pids $started_pid"
    ms=$(sed -n 's/^first frame \([0-9.]*\) ms$/\1/p' "$output")
    if [ -z "$ms" ]; then
        note "$what: $(grep frame "$output")"
    elif [ "$timed" = yes ]; then
        record "$case_name" "$program_name" first "$ms"
    fi
}

# run CASE PROGRAM TITLE SIZE PROBES COMMAND...: one start of the program
# alone on a fresh X server, for its first frame.
run() {
    start_server "$4" || { note "$1, $2: no X server"; return; }
    start_program "$1" "$2" yes "$5" "$6" "${7:-}"
    if [ -n "$started_pid" ]; then
        end_program "$3" "$1, $2" "$started_pid" "$started_probe"
    fi
    pids=
    xvfb_stop
}

# cpu_figures CASE PROGRAM BEFORE AFTER NANOSECONDS: the CPU figures of a
# program measured over a round.
cpu_figures() {
    record "$1" "$2" cpu "$(awk -v cpu=$(($4 - $3)) -v ns="$5" 'BEGIN { printf "%.3f", 100 * cpu / ns }')"
    record "$1" "$2" frame "$(awk -v cpu=$(($4 - $3)) -v ns="$5" -v period=$((period_ms * 1000000)) \
        'BEGIN { printf "%.1f", cpu / 1000 / (ns / period) }')"
}

# memory_figures CASE PROGRAM PID: resident and proportional memory now.
memory_figures() {
    record "$1" "$2" rss "$(resident_mb "$3")"
    record "$1" "$2" pss "$(proportional_mb "$3")"
}

# measure CASE SIZE ROUND TOURBELIN_OPTION FLOOR_RECT: one measured round,
# both programs at once on two servers of the case's size. Odd rounds start
# the floor first, on the first server; even ones tourbelin.
measure() {
    start_server "$2" || { note "$1, round $3: no X server"; return; }
    display_one=$DISPLAY
    other_server=$XVFB_PID
    XVFB_PID=
    start_server "$2" || { note "$1, round $3: no second X server"; kill "$other_server"; other_server=; return; }
    display_two=$DISPLAY
    if [ $(($3 % 2)) -eq 1 ]; then
        floor_display=$display_one
        tourbelin_display=$display_two
        order="floor tourbelin"
    else
        floor_display=$display_two
        tourbelin_display=$display_one
        order="tourbelin floor"
    fi
    floor_pid=
    tourbelin_pid=
    for which in $order; do
        if [ "$which" = floor ]; then
            export DISPLAY="$floor_display"
            start_program "$1" floor no "$floor_points" "$floor" "--rect $5"
            floor_pid=$started_pid
            floor_probe=$started_probe
        else
            export DISPLAY="$tourbelin_display"
            start_program "$1" tourbelin no "$tourbelin_points" "$program" "$4"
            tourbelin_pid=$started_pid
            tourbelin_probe=$started_probe
        fi
    done
    if [ -n "$floor_pid" ] && [ -n "$tourbelin_pid" ]; then
        sleep "$settle"
        floor_before=$(cpu_ns "$floor_pid")
        tourbelin_before=$(cpu_ns "$tourbelin_pid")
        start_ns=$(date +%s%N)
        sleep "$seconds"
        floor_after=$(cpu_ns "$floor_pid")
        tourbelin_after=$(cpu_ns "$tourbelin_pid")
        end_ns=$(date +%s%N)
        cpu_figures "$1" floor "$floor_before" "$floor_after" $((end_ns - start_ns))
        cpu_figures "$1" tourbelin "$tourbelin_before" "$tourbelin_after" $((end_ns - start_ns))
    fi
    # The one started first ends first; the other's memory is read alone.
    second=${order#* }
    for which in $order; do
        if [ "$which" = floor ]; then
            set -- "$1" bench_floor "$floor_pid" "$floor_probe" "$floor_display"
        else
            set -- "$1" Tourbelin "$tourbelin_pid" "$tourbelin_probe" "$tourbelin_display"
        fi
        [ -n "$3" ] || continue
        export DISPLAY="$5"
        [ "$which" = "$second" ] && memory_figures "$1" "$which" "$3"
        end_program "$2" "$1, $which" "$3" "$4"
    done
    pids=
    kill "$other_server" 2>/dev/null
    wait "$other_server" 2>/dev/null
    other_server=
    xvfb_stop
}

# case_runs CASE SIZE TOURBELIN_OPTION FLOOR_RECT SCALE: the starts of one
# case, in turns, then its measured rounds.
case_runs() {
    width=${2%x*}
    height=${2#*x}
    tourbelin_points=$(tourbelin_probes "$width" "$height" "$5")
    floor_points=$(floor_probes "$width" "$height" "$4")
    echo "$1: tourbelin ${3:-(no option)} probed at $tourbelin_points; floor --rect $4 probed at $floor_points"
    turn=1
    while [ "$turn" -le "$starts" ]; do
        run "$1" floor bench_floor "$2" "$floor_points" "$floor" "--rect $4"
        run "$1" tourbelin Tourbelin "$2" "$tourbelin_points" "$program" "$3"
        turn=$((turn + 1))
    done
    round=1
    while [ "$round" -le "$rounds" ]; do
        measure "$1" "$2" "$round" "$3" "$4"
        round=$((round + 1))
    done
}

echo "floor_vs_tourbelin.sh $build $seconds: $rounds measured round(s) of $seconds s, side by side," \
    "and $starts starts alone per program and case"
echo "load average at the start: $(cut -d' ' -f1-3 /proc/loadavg)"
case_runs "1920x1080" 1920x1080 "" 216x186 1
case_runs "3840x2160 k=1" 3840x2160 "--scale 1" 216x186 1
case_runs "3840x2160 k=2" 3840x2160 "" 432x372 2
echo "load average at the end: $(cut -d' ' -f1-3 /proc/loadavg)"
echo

awk -F'|' '
function median(list,    n, v, i, j, t) {
    n = split(list, v, " ")
    if (n == 0)
        return ""
    for (i = 2; i <= n; i++)
        for (j = i; j > 1 && v[j - 1] + 0 > v[j] + 0; j--) {
            t = v[j]; v[j] = v[j - 1]; v[j - 1] = t
        }
    return n % 2 ? v[(n + 1) / 2] : (v[n / 2] + v[n / 2 + 1]) / 2
}
{ values[$1, $2, $3] = values[$1, $2, $3] " " $4 }
END {
    split("1920x1080|3840x2160 k=1|3840x2160 k=2", cases, "|")
    split("first cpu frame rss pss", figures, " ")
    name["first"] = "first frame (ms)"; name["cpu"] = "CPU (% of a core)"
    name["frame"] = "CPU per frame (us)"; name["rss"] = "RSS (MB)"; name["pss"] = "PSS (MB)"
    limit["first"] = 1.1; limit["cpu"] = 1.5; limit["frame"] = 1.5; limit["rss"] = 1.3
    printf "%-14s %-19s %10s %10s %7s %7s\n", "case", "figure", "tourbelin", "floor", "ratio", "target"
    for (c = 1; c <= 3; c++)
        for (f = 1; f <= 5; f++) {
            fig = figures[f]
            t = median(values[cases[c], "tourbelin", fig])
            b = median(values[cases[c], "floor", fig])
            target = limit[fig]
            if (fig == "rss" && c == 3)
                target = 1.4
            ratio = (t != "" && b != "" && b > 0) ? sprintf("%.2f", t / b) : "-"
            verdict = ""
            if (target != "" && ratio != "-")
                verdict = ratio + 0 <= target ? "PASS" : "OVER"
            printf "%-14s %-19s %10s %10s %7s %7s  %s\n", cases[c], name[fig], t == "" ? "-" : t,
                b == "" ? "-" : b, ratio, target == "" ? "-" : "<= " target, verdict
        }
}' "$results"

if [ -s "$notes" ]; then
    echo
    cat "$notes"
    exit 1
fi
exit 0
