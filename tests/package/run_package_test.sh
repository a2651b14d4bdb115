#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of this build with cpack, into a folder of its
# own, and checks it with check-package.sh.
# Usage: run_package_test.sh CPACK BUILD_DIR WORKDIR
set -euo pipefail
cpack=$1
build=$2
work=$3
for tool in dpkg-shlibdeps file; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed" >&2
        exit 77
    fi
done
rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.out" 2>&1; then
    echo "FAIL: cpack: $(cat "$work/cpack.out")" >&2
    exit 1
fi
debs=("$work"/out/tourbelin_*.deb)
exec "$(dirname "$0")/check-package.sh" "${debs[0]}" "$work"
