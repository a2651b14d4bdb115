#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# check-package.sh refuses a package with a fault, and says which: each case
# below unpacks the good package, breaks one thing and packs it again.
# Usage: run_refusals_test.sh WORKDIR   (the package test's work folder)
# Without the package or the check's tools, it skips (77).
set -euo pipefail
work=$1
debs=("$work"/out/tourbelin_*.deb)
good=${debs[0]}
if [ ! -f "$good" ]; then
    echo "skipped: no package in $work/out" >&2
    exit 77
fi
check=$(dirname "$0")/check-package.sh
cases=$work/refusals
rm -rf "$cases"
mkdir -p "$cases"

apps=usr/share/applications
icons=usr/share/icons/hicolor/32x32/apps
doc=usr/share/doc/tourbelin

# A PNG header of 16 x 16 pixels, all a size check reads.
png16() {
    printf '\211PNG\r\n\032\n\000\000\000\015IHDR\000\000\000\020\000\000\000\020\010\006\000\000\000'
}

# break_case NAME: the change that case NAME makes in the unpacked tree.
break_case() {
    case $1 in
        exec) sed -i 's:^Exec=.*:Exec=/usr/bin/nothing:' "$apps"/*.desktop ;;
        relative-exec) sed -i 's:^Exec=.*:Exec=tourbelin:' "$apps"/*.desktop ;;
        icon-size) for icon in "$icons"/*.png; do png16 >"$icon"; done ;;
        stray-icon) png16 >"$icons/other.png" ;;
        stray-file) mkdir -p usr/lib/tourbelin && cp usr/bin/tourbelin usr/lib/tourbelin/tool ;;
        changelog-name) gzip -dc "$doc/changelog.gz" >"$doc/changelog" && rm "$doc/changelog.gz" && gzip -9 "$doc/changelog" ;;
        no-copyright) rm "$doc/copyright" ;;
        version) sed -i 's/^Version: .*/Version: 9.99/' DEBIAN/control ;;
        no-fonts) sed -i 's/^Depends: fonts-liberation2, /Depends: /' DEBIAN/control ;;
        metainfo)
            mkdir -p usr/share/metainfo
            entry=$(basename "$(ls "$apps"/*.desktop)")
            cat >usr/share/metainfo/io.example.Other.metainfo.xml <<XML
<?xml version="1.0" encoding="UTF-8"?>
<component type="desktop-application">
  <id>io.example.Other</id>
  <launchable type="desktop-id">$entry</launchable>
</component>
XML
            ;;
    esac
}

# try_case NAME EXPECTED: breaks a copy of the package as case NAME says, and
# fails unless check-package.sh refuses it saying EXPECTED.
try_case() {
    tree=$cases/$1
    dpkg-deb -R "$good" "$tree"
    (cd "$tree" && break_case "$1" && find usr -type f -exec md5sum {} + >DEBIAN/md5sums)
    dpkg-deb -b --root-owner-group "$tree" "$tree.deb" >/dev/null
    refused=0
    "$check" "$tree.deb" "$tree.check" >"$tree.out" 2>&1 || refused=$?
    if [ "$refused" = 77 ]; then
        cat "$tree.out" >&2
        return 77
    elif [ "$refused" = 0 ]; then
        echo "FAIL: $1: the package was accepted" >&2
        return 1
    elif ! grep -qF -- "$2" "$tree.out"; then
        echo "FAIL: $1: refused without \"$2\": $(grep FAIL "$tree.out")" >&2
        return 1
    fi
}

# The cases run side by side: lintian takes seconds on each.
pids=()
while IFS='|' read -r name expected; do
    try_case "$name" "$expected" &
    pids+=($!)
done <<'CASES'
exec|the package has no executable /usr/bin/nothing
relative-exec|does not name the program by its installed path
icon-size|not a PNG of 32x32 (it has "16x16")
stray-icon|no desktop entry has the icon other
stray-file|the package carries usr/lib/tourbelin/tool, which is none of the program's files
changelog-name|not compressed with gzip -n
no-copyright|FAIL: no usr/share/doc/tourbelin/copyright
version|the package is version 9.99
no-fonts|Depends: no fonts-liberation2
metainfo|launches "io.github.tourbelin.Tourbelin.desktop", not io.example.Other.desktop
CASES
status=0
for pid in "${pids[@]}"; do
    outcome=0
    wait "$pid" || outcome=$?
    [ "$outcome" = 0 ] || [ "$status" = 1 ] || status=$outcome
done
exit "$status"
