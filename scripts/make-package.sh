#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the Debian package: installs what building it needs, configures a
# Release build without tests and benchmarks, with Debian's hardening flags,
# builds it and runs cpack. The package is written into the build folder.
# Usage: scripts/make-package.sh [BUILD_DIR]   (from the tree's top; default: build-package)
set -euo pipefail
cd "$(dirname "$0")/.."
scripts/setup.sh program package
build_dir=${1:-build-package}
export DEB_BUILD_MAINT_OPTIONS=hardening=+all
scripts/configure.sh "$build_dir" -DCMAKE_BUILD_TYPE=Release -DTOURBELIN_TESTS=OFF -DTOURBELIN_BENCH=OFF \
    "-DCMAKE_CXX_FLAGS=$(dpkg-buildflags --get CPPFLAGS) $(dpkg-buildflags --get CXXFLAGS)" \
    "-DCMAKE_EXE_LINKER_FLAGS=$(dpkg-buildflags --get LDFLAGS)"
cmake --build "$build_dir"
# Packages of earlier runs go, so that the folder holds this one only.
rm -f "$build_dir"/tourbelin_*.deb
(cd "$build_dir" && cpack -G DEB)
