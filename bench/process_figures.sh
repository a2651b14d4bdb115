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
