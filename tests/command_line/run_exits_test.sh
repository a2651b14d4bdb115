#!/bin/sh
# The program's answers to its command line, with no display at all: --help
# and --version answer and exit 0 without opening one (they would exit 1
# trying); a refused line exits 2 with its reason and the usage on stderr.
# Usage: run_exits_test.sh PROGRAM WORKDIR
set -u
. "$(dirname "$0")/../support/checks.sh"
program=$1
work=$2
mkdir -p "$work"

# run EXPECTED-CODE ARGS...: the program without a display, its output in WORKDIR.
run() {
    expected=$1
    shift
    env -u DISPLAY -u WAYLAND_DISPLAY "$program" "$@" >"$work/out" 2>"$work/err"
    code=$?
    [ "$code" -eq "$expected" ] || fail "tourbelin $*: exit $code, not $expected ($(head -n 1 "$work/err"))"
}

run 0 --help
grep -q "^Usage: tourbelin" "$work/out" || fail "--help: no usage on stdout"
grep -q "TOURBELIN_SCALE" "$work/out" || fail "--help: the variable is not named"
[ ! -s "$work/err" ] || fail "--help wrote on stderr: $(cat "$work/err")"

run 0 --version
[ "$(cat "$work/out")" = "Tourbelin 1.00" ] || fail "--version printed: $(cat "$work/out")"

for line in "--bogus" "--scale 0" "--scale=abc" "--window=10x10" "--display -1" "--scale"; do
    # Split on purpose: each line is a list of arguments.
    # shellcheck disable=SC2086
    run 2 $line
    [ ! -s "$work/out" ] || fail "tourbelin $line wrote on stdout"
    grep -q "^tourbelin: " "$work/err" || fail "tourbelin $line: no reason on stderr"
    grep -q "^Usage: tourbelin" "$work/err" || fail "tourbelin $line: no usage on stderr"
done

export TOURBELIN_SCALE=huge
run 2
grep -q "TOURBELIN_SCALE" "$work/err" || fail "a bad TOURBELIN_SCALE is not named: $(head -n 1 "$work/err")"
unset TOURBELIN_SCALE

# A good line with no display: exit 1, and the reason.
run 1 --scale 2
grep -q "cannot open the display" "$work/err" || fail "no display: $(cat "$work/err")"

exit "$status"
