#!/usr/bin/env bash
# Installs the Debian packages that are missing, then configures and builds.
# BUILD_DIR (default: build) and CMAKE_ARGS (extra configure options) may be set.
set -euo pipefail
cd "$(dirname "$0")/.."

packages=(
    g++ clang cmake ninja-build pkg-config
    libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev fonts-liberation2
    googletest libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
    xvfb xauth x11-utils xdotool imagemagick procps desktop-file-utils fonts-dejavu-core
)
missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
if [ ${#missing[@]} -gt 0 ]; then
    sudo=""
    [ "$(id -u)" -ne 0 ] && sudo=sudo
    echo "Installing: ${missing[*]}"
    $sudo apt-get update
    $sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"
fi

build_dir=${BUILD_DIR:-build}
# shellcheck disable=SC2086
cmake -S . -B "$build_dir" -G Ninja ${CMAKE_ARGS:-}
cmake --build "$build_dir"
