#!/bin/sh
# Two builds of the running program, or two sets of its options, compared on
# a busy machine: both run at the same time, each on a private Xvfb of the
# same size, and they swap servers every round, so that what else the machine
# does falls on both alike. Run one after the other, single runs of the same
# binary differ by 10 % and more on a shared host; paired, by a few percent.
# Prints each round's CPU of all of each process's threads over SECONDS after
# a 3 s settle, from the scheduler's statistics, and B / A; then the median
# ratio. Each command is run through sh, so it may carry options.
# Usage: paired_cpu_under_xvfb.sh "COMMAND_A" "COMMAND_B" [SIZE] [ROUNDS] [SECONDS]
#   (1920x1080, 4 rounds and 20 s by default)
set -u
[ $# -ge 2 ] || {
    echo "usage: paired_cpu_under_xvfb.sh \"COMMAND_A\" \"COMMAND_B\" [SIZE] [ROUNDS] [SECONDS]" >&2
    exit 2
}
first=$1
second=$2
size=${3:-1920x1080}
rounds=${4:-4}
seconds=${5:-20}
here=$(dirname "$0")
# shellcheck source=tests/xvfb/xvfb.sh disable=SC1091
. "$here/../tests/xvfb/xvfb.sh"
# shellcheck source=bench/process_figures.sh disable=SC1091
. "$here/process_figures.sh"
xvfb_require

# Two servers: xvfb_start keeps one, so the first one's is kept here.
xvfb_start "$size" || exit 1
display_one=$DISPLAY
server_one=$XVFB_PID
XVFB_PID=
xvfb_start "$size" || { kill "$server_one"; exit 1; }
display_two=$DISPLAY
pids=
# shellcheck disable=SC2317
cleanup() {
    for pid in $pids; do
        kill "$pid" 2>/dev/null
    done
    kill "$server_one" 2>/dev/null
    xvfb_stop
}
trap cleanup EXIT

ratios=$(mktemp)
round=1
while [ "$round" -le "$rounds" ]; do
    if [ $((round % 2)) -eq 1 ]; then
        on_a=$display_one
        on_b=$display_two
    else
        on_a=$display_two
        on_b=$display_one
    fi
    DISPLAY=$on_a sh -c "exec $first" >/dev/null 2>&1 &
    pid_a=$!
    DISPLAY=$on_b sh -c "exec $second" >/dev/null 2>&1 &
    pid_b=$!
    pids="$pid_a $pid_b"
    sleep 3
    a_before=$(cpu_ns "$pid_a")
    b_before=$(cpu_ns "$pid_b")
    sleep "$seconds"
    a_after=$(cpu_ns "$pid_a")
    b_after=$(cpu_ns "$pid_b")
    kill "$pid_a" "$pid_b" 2>/dev/null
    wait "$pid_a" "$pid_b" 2>/dev/null
    pids=
    if [ -z "$a_after" ] || [ -z "$b_after" ] || [ "$a_after" = "$a_before" ]; then
        echo "round $round: a program did not keep running" >&2
        exit 1
    fi
    awk -v r="$round" -v a=$((a_after - a_before)) -v b=$((b_after - b_before)) -v s="$seconds" \
        'BEGIN { printf "round %d: A %.1f ms, B %.1f ms over %d s, B / A %.3f\n", r, a / 1e6, b / 1e6, s, b / a }'
    awk -v a=$((a_after - a_before)) -v b=$((b_after - b_before)) 'BEGIN { printf "%.4f\n", b / a }' >>"$ratios"
    round=$((round + 1))
done
sort -n "$ratios" | awk '{ v[NR] = $1 } END { m = NR % 2 ? v[(NR + 1) / 2] : (v[NR / 2] + v[NR / 2 + 1]) / 2; printf "median B / A: %.3f\n", m }'
rm -f "$ratios"
