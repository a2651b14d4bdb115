# shellcheck shell=sh
# Sourced by the benchmarks that run the real program: what a running process
# uses, read from /proc.

# cpu_usage PID SECONDS: "P % of one core over S s", measured over the next SECONDS.
cpu_usage() {
    ticks_before=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    start_ns=$(date +%s%N)
    sleep "$2"
    ticks_after=$(awk '{ print $14 + $15 }' "/proc/$1/stat")
    end_ns=$(date +%s%N)
    awk -v ticks=$((ticks_after - ticks_before)) -v hz="$(getconf CLK_TCK)" -v ns=$((end_ns - start_ns)) \
        'BEGIN { printf "%.2f %% of one core over %.1f s", 100 * ticks / hz / (ns / 1e9), ns / 1e9 }'
}

# resident_mb PID: the process's resident memory in MB.
resident_mb() {
    awk '/^VmRSS:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/status"
}

# cpu_ns PID: the CPU time of all the process's threads so far, in ns, from
# the scheduler's own accounting (finer than the clock ticks of /proc/PID/stat).
cpu_ns() {
    cat "/proc/$1"/task/*/schedstat 2>/dev/null | awk '{ ns += $1 } END { printf "%.0f", ns }'
}

# proportional_mb PID: the process's proportional set size in MB, its shared
# pages divided among the processes that map them.
proportional_mb() {
    awk '/^Pss:/ { printf "%.1f", $2 / 1024 }' "/proc/$1/smaps_rollup"
}
