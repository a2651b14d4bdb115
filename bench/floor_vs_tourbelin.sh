#!/bin/sh
# The running simulation screen against its floor, bench_floor: a bare SDL2
# program that opens the same full-screen window and presents the gas
# region's rectangle every 55 ms. Three cases: a 1920 x 1080 screen and a
# 3840 x 2160 one with --scale 1, against a 216 x 186 rectangle; 3840 x 2160
# at the default scale 2, against 432 x 372. Every run has a private Xvfb of
# the case's size, and the two programs take turns.
# Figures: start to first complete frame (first_frame_probe); the CPU of all
# the process's threads over SECONDS after a 3 s settle, from the scheduler's
# statistics, and that CPU per 55 ms frame; resident and proportional memory
# at the end. Escape then ends the program. Medians over the rounds, then one
# table of ratios (tourbelin / floor) against the targets.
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
# A measured run takes about SECONDS + 5 s, and a round six of them: as many
# rounds as keep the whole run within about six minutes, at least one. Starts
# alone take a second or two and vary the most: enough of them to make five
# first frames per program and case.
rounds=$((300 / (6 * (seconds + 5))))
[ "$rounds" -ge 1 ] || rounds=1
starts=$((rounds > 5 ? rounds : 5))

work=$(mktemp -d)
results=$work/results
notes=$work/notes
: >"$results"
: >"$notes"
pid=
# shellcheck disable=SC2317
cleanup() {
    [ -n "$pid" ] && kill "$pid" 2>/dev/null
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

# wait_line PATTERN: waits up to ten seconds for a line of the probe.
wait_line() {
    tries=0
    while ! grep -q "$1" "$work/probe"; do
        tries=$((tries + 1))
        if [ "$tries" -gt 1000 ] || ! kill -0 "$probe_pid" 2>/dev/null; then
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

# end_program TITLE WHAT: Escape to the program's window, SIGTERM if that has
# not ended it within five seconds; a note unless it ended with exit code 0.
end_program() {
    if window=$(xvfb_wait_window "$1"); then
        xdotool windowfocus --sync "$window" 2>/dev/null
        xdotool key Escape
    fi
    if ! timeout 5 tail --pid="$pid" -f /dev/null; then
        note "$2: Escape did not end it, SIGTERM did"
        kill "$pid" 2>/dev/null
    fi
    wait "$probe_pid"
    code=$?
    [ "$code" -eq 0 ] || note "$2: ended with exit code $code"
    pid=
}

# run CASE PROGRAM TITLE SIZE MEASURE PROBES COMMAND...: one start of the
# program on a fresh X server; with MEASURE "yes", also its CPU and memory.
run() {
    what="$1, $2"
    start_server "$4" || { note "$what: no X server"; return; }
    # shellcheck disable=SC2086
    "$probe" $6 -- "$7" ${8:-} >"$work/probe" 2>&1 &
    probe_pid=$!
    if ! wait_line '^pid ' || ! wait_line 'frame'; then
        note "$what: did not start: $(tr '\n' ' ' <"$work/probe")"
        pid=$(sed -n 's/^pid //p' "$work/probe")
        [ -n "$pid" ] && kill "$pid" 2>/dev/null
        wait "$probe_pid"
        pid=
        xvfb_stop
        return
    fi
    pid=$(sed -n 's/^pid //p' "$work/probe")
    ms=$(sed -n 's/^first frame \([0-9.]*\) ms$/\1/p' "$work/probe")
    if [ -n "$ms" ]; then
        record "$1" "$2" first "$ms"
    else
        note "$what: $(grep frame "$work/probe")"
    fi
    if [ "$5" = yes ]; then
        sleep "$settle"
        cpu_before=$(cpu_ns "$pid")
        start_ns=$(date +%s%N)
        sleep "$seconds"
        cpu_after=$(cpu_ns "$pid")
        end_ns=$(date +%s%N)
        record "$1" "$2" cpu "$(awk -v cpu=$((cpu_after - cpu_before)) -v ns=$((end_ns - start_ns)) \
            'BEGIN { printf "%.3f", 100 * cpu / ns }')"
        record "$1" "$2" frame "$(awk -v cpu=$((cpu_after - cpu_before)) -v ns=$((end_ns - start_ns)) \
            -v period=$((period_ms * 1000000)) 'BEGIN { printf "%.1f", cpu / 1000 / (ns / period) }')"
        record "$1" "$2" rss "$(resident_mb "$pid")"
        record "$1" "$2" pss "$(proportional_mb "$pid")"
    fi
    end_program "$3" "$what"
    xvfb_stop
}

# case_runs CASE SIZE TOURBELIN_OPTION FLOOR_RECT SCALE: the rounds of one case, in turns.
case_runs() {
    width=${2%x*}
    height=${2#*x}
    tourbelin_points=$(tourbelin_probes "$width" "$height" "$5")
    floor_points=$(floor_probes "$width" "$height" "$4")
    echo "$1: tourbelin ${3:-(no option)} probed at $tourbelin_points; floor --rect $4 probed at $floor_points"
    turn=1
    while [ "$turn" -le "$starts" ]; do
        measure=no
        [ "$turn" -gt "$rounds" ] || measure=yes
        run "$1" floor bench_floor "$2" "$measure" "$floor_points" "$floor" "--rect $4"
        run "$1" tourbelin Tourbelin "$2" "$measure" "$tourbelin_points" "$program" "$3"
        turn=$((turn + 1))
    done
}

echo "floor_vs_tourbelin.sh $build $seconds: $rounds measured round(s) of $seconds s," \
    "$starts starts per program and case"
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
