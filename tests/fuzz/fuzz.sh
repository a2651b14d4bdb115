#!/usr/bin/env bash
# Fuzzes the targets of a fuzz build for the given seconds each, as many at
# once as there are cores: each from its own corpus, tests/fuzz/corpus/<name>/,
# with a scratch folder of its own for what it learns, within 512 MB and 10 s
# an input. A finding's input is written into the target's corpus, to be
# committed with its fix; it fails the run, and its log is shown.
# usage: tests/fuzz/fuzz.sh BUILD_DIR SECONDS [NAME...]   (default: every target)
set -euo pipefail
cd "$(dirname "$0")/../.."
build=$1
seconds=$2
shift 2
names=("$@")
[ ${#names[@]} -gt 0 ] || names=(rtf bitmap dialog string_table icon rc)

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT

fuzz() {
    local name=$1
    mkdir -p "$work/$name"
    "$build/tests/fuzz/${name}_fuzz" -max_total_time="$seconds" -rss_limit_mb=512 -timeout=10 \
        -artifact_prefix="tests/fuzz/corpus/$name/" "$work/$name" "tests/fuzz/corpus/$name" \
        >"$work/$name.log" 2>&1
}

for name in "${names[@]}"; do
    while [ "$(jobs -rp | wc -l)" -ge "$(nproc)" ]; do
        wait -n || true
    done
    (fuzz "$name" && status=0 || status=$?; echo "$status" >"$work/$name.status") &
done
wait

failed=0
for name in "${names[@]}"; do
    if [ "$(cat "$work/$name.status")" = 0 ]; then
        echo "$name: $(grep -E '^#[0-9]+' "$work/$name.log" | tail -n 1)"
    else
        failed=1
        echo "$name: FAILED"
        tail -n 40 "$work/$name.log"
    fi
done
exit $failed
