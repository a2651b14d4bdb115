#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package of this build with cpack, into a folder of its
# own, and checks it with check-package.sh.
# Usage: run_package_test.sh CPACK BUILD_DIR WORKDIR
set -euo pipefail
cpack=$1
build=$2
work=$3
. "$(dirname "$0")/../support/checks.sh"
require dpkg-shlibdeps file
rm -rf "$work"
mkdir -p "$work"
if ! "$cpack" -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.out" 2>&1; then
    echo "FAIL: cpack: $(cat "$work/cpack.out")" >&2
    exit 1
fi
debs=("$work"/out/tourbelin_*.deb)
exec "$(dirname "$0")/check-package.sh" "${debs[0]}" "$work"
