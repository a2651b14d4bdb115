#!/bin/sh
# The manual pages against the program's --help: each page names every option
# and environment variable that --help lists, the English one every key too,
# both every exit status and the program's version; and man renders each
# without a warning.
# Usage: run_man_test.sh TOURBELIN PAGE...
set -u
program=$1
shift
. "$(dirname "$0")/../support/checks.sh"
require man groff

help=$("$program" --help) || fail "$program --help failed"
version=$("$program" --version) || fail "$program --version failed"
# section TITLE: the lines of --help's section TITLE, up to the blank line.
section() {
    echo "$help" | sed -n "/^$1:\$/,/^\$/p" | sed '1d;$d'
}
options=$(section Options | sed -n 's/^  \(--[a-z-]*\).*/\1/p')
variables=$(section Environment | sed -n 's/^  \([A-Z_]*\) .*/\1/p')
keys=$(section Keys | sed -n 's/^  \([^ ].*[^ ]\)  .*/\1/p' | sed 's/, /\n/g')
codes=$(echo "$help" | sed -n '/^Exit status:/,$p' | grep -o '[0-9] when' | cut -c1)
[ -n "$options" ] && [ -n "$variables" ] && [ -n "$keys" ] && [ -n "$codes" ] ||
    fail "cannot read the options, environment, keys and exit codes in: $help"

# expect_named PAGE TEXT: the page's source holds TEXT, its minus signs escaped.
expect_named() {
    escaped=$(echo "$2" | sed 's/-/\\-/g')
    grep -qF -- "$escaped" "$1" || fail "$1 does not name $2"
}

for page in "$@"; do
    for option in $options; do
        expect_named "$page" "$option"
    done
    for variable in $variables; do
        expect_named "$page" "$variable"
    done
    for code in $codes; do
        grep -qx "\\.B $code" "$page" || fail "$page does not give the exit status $code"
    done
    grep -q "^\\.TH TOURBELIN 1 .* \"$version\" " "$page" || fail "$page is not the manual of $version"
    case $page in
    */fr/*) ;;
    *)
        echo "$keys" | while read -r key; do
            grep -qF -- "$key" "$page" || { echo "FAIL: $page does not name the key $key" >&2; exit 1; }
        done || status=1
        ;;
    esac

    warnings=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l "$page" 2>&1 >/dev/null)
    [ -z "$warnings" ] || fail "man $page: $warnings"
    warnings=$(groff -man -ww -z -K utf8 "$page" 2>&1)
    [ -z "$warnings" ] || fail "groff $page: $warnings"
done
exit "$status"
