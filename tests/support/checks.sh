# What the shell tests share, sourced by each: a tool that is missing skips
# the test (ctest's 77), and fail records a fault and goes on, so that one run
# names every fault; the test ends with exit "$status".
status=0

fail() {
    echo "FAIL: $*" >&2
    status=1
}

# require TOOL... : skips the test unless every TOOL is on the PATH.
require() {
    for tool in "$@"; do
        if ! command -v "$tool" >/dev/null 2>&1; then
            echo "skipped: $tool is not installed (scripts/setup.sh tests installs it)" >&2
            exit 77
        fi
    done
}
