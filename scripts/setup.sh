#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages of the named sets that are missing:
#   program  building and running Tourbelin (./run.sh)
#   package  making its Debian package (scripts/make-package.sh)
#   tests    the test suites, benchmarks and package checks (./test.sh)
# As root it installs them; otherwise through sudo when the user may use it
# (without a password, or, on a terminal, as a member of the sudo group, who
# is then asked for it). Else it installs nothing, prints the command that
# installs them as root and fails.
# Usage: scripts/setup.sh SET...
set -euo pipefail

packages=()
for set in "$@"; do
    case $set in
        program)
            packages+=(g++ cmake ninja-build pkg-config
                       libsdl2-dev libx11-dev libfreetype-dev libfontconfig-dev
                       fonts-liberation2 fontconfig) ;;
        package)
            # dpkg-shlibdeps (dpkg-dev) computes the dependencies; CPack finds
            # the executables with file.
            packages+=(dpkg-dev file) ;;
        tests)
            packages+=(clang googletest libgtest-dev libgmock-dev libbenchmark-dev libclang-rt-14-dev
                       xvfb xauth x11-utils xdotool imagemagick procps fonts-dejavu-core
                       desktop-file-utils appstream lintian librsvg2-bin man-db groff-base) ;;
        *)
            echo "setup.sh: unknown set of packages: $set (program, package or tests)" >&2
            exit 2 ;;
    esac
done

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

root_command="su -c 'apt-get update && apt-get install --no-install-recommends ${missing[*]}'"
as_root=()
if [ "$(id -u)" -ne 0 ]; then
    if command -v sudo >/dev/null 2>&1 && sudo -n true 2>/dev/null; then
        as_root=(sudo)
    elif command -v sudo >/dev/null 2>&1 && [ -t 0 ] && id -nG | tr ' ' '\n' | grep -qx sudo; then
        echo "Missing Debian packages: ${missing[*]}"
        echo "sudo asks for your password to install them."
        as_root=(sudo)
    else
        echo "Missing Debian packages: ${missing[*]}" >&2
        echo "Install them as root, then run this again:" >&2
        echo "  $root_command" >&2
        exit 1
    fi
fi

echo "Installing: ${missing[*]}"
if ! "${as_root[@]}" apt-get update ||
   ! "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends "${missing[@]}"; then
    echo "Installing failed. As root, this installs them:" >&2
    echo "  $root_command" >&2
    exit 1
fi
