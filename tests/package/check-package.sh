#!/usr/bin/env bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Checks a Debian package of Tourbelin: lintian finds no error, its control
# fields are Debian's, and, unpacked into a staging root, it carries what its
# metadata names where it says: each desktop entry valid, its Exec an
# executable of the package and its Icon a hicolor icon at every size below;
# each AppStream metainfo valid, named by its id, launching an entry of that
# id; the manual pages, the changelog and the copyright file as Debian wants
# them; and nothing else.
# Usage: check-package.sh PACKAGE.deb WORKDIR
set -euo pipefail
deb=$1
work=$2

# What the package must carry whatever its metadata says, relative to its
# root, and the folders of the hicolor theme where each entry's icon must be.
required="usr/share/doc/tourbelin/copyright usr/share/doc/tourbelin/changelog.gz
          usr/share/man/man1/tourbelin.1.gz usr/share/man/fr/man1/tourbelin.1.gz
          usr/share/metainfo/io.github.tourbelin.Tourbelin.metainfo.xml"
icon_sizes="16x16 24x24 32x32 48x48 64x64 128x128 256x256 scalable"

. "$(dirname "$0")/../support/checks.sh"
require dpkg-deb desktop-file-validate appstreamcli lintian gzip od

root=$work/root
rm -rf "$root"
mkdir -p "$root"
dpkg-deb -x "$deb" "$root"

# lintian's errors fail; its warnings and notes are shown.
if ! lintian --fail-on error --display-info "$deb" >"$work/lintian.out" 2>&1; then
    fail "lintian: $(cat "$work/lintian.out")"
else
    cat "$work/lintian.out"
fi

# The control fields.
field() {
    dpkg-deb -f "$deb" "$1"
}
[ "$(field Package)" = tourbelin ] || fail "Package: $(field Package)"
case $(field Section) in
    education | science) ;;
    *) fail "Section: $(field Section), not education or science" ;;
esac
[ "$(field Priority)" = optional ] || fail "Priority: $(field Priority)"
field Maintainer | grep -Eq '^[^<]+ <[^@> ]+@[^> ]+>$' || fail "Maintainer: $(field Maintainer), not a name and an address"
[ "$(field Description | wc -l)" -ge 3 ] || fail "Description: no long description: $(field Description)"
for package in fonts-liberation2 fontconfig libsdl2-2.0-0 libfreetype6 libfontconfig1; do
    field Depends | tr ',' '\n' | grep -Eq "^ *$package( |$)" || fail "Depends: no $package in $(field Depends)"
done
version=$(field Version)

# Nothing but the program's own files, under /usr.
(cd "$root" && find . -type f -o -type l) | sed 's:^\./::' | sort >"$work/files"
while read -r file; do
    case $file in
        usr/bin/tourbelin | usr/share/applications/*.desktop | usr/share/metainfo/*.metainfo.xml | \
        usr/share/icons/hicolor/*/apps/* | usr/share/man/*.1.gz | usr/share/doc/tourbelin/*) ;;
        *) fail "the package carries $file, which is none of the program's files" ;;
    esac
done <"$work/files"
for file in $required; do
    [ -f "$root/$file" ] || fail "no $file"
done

# expect_gzip FILE: compressed as Debian wants: whole, and without the name
# and time of the original file (gzip -n), so that rebuilding it changes no byte.
expect_gzip() {
    gzip -t "$1" 2>/dev/null || fail "$1: not a whole gzip file"
    header=$(od -A n -t x1 -N 8 "$1" | tr -d ' \n')
    case $header in
        1f8b08[0-9a-f][0-7]00000000) ;;
        *) fail "$1: its gzip header holds a name or a time ($header): not compressed with gzip -n" ;;
    esac
}
while read -r file; do
    expect_gzip "$root/$file"
done < <(grep -E '^usr/share/man/|changelog.*\.gz$' "$work/files" || true)

copyright=$root/usr/share/doc/tourbelin/copyright
if [ -f "$copyright" ]; then
    head -n 1 "$copyright" | grep -qx 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/' ||
        fail "$copyright: not in the machine-readable format"
    grep -q '^License: GPL-3.0-or-later$' "$copyright" || fail "$copyright: no License: GPL-3.0-or-later"
fi
changelog=$root/usr/share/doc/tourbelin/changelog.gz
if [ -f "$changelog" ]; then
    first=$(gzip -dc "$changelog" | head -n 1)
    case $first in
        "tourbelin ($version) "*) ;;
        *) fail "$changelog: its latest entry is \"$first\", not version $version" ;;
    esac
fi

# entry_key FILE KEY: the key's value in the entry's [Desktop Entry] group.
entry_key() {
    awk -v key="$2" '
        /^\[/ { group = $0 }
        group == "[Desktop Entry]" && index($0, key "=") == 1 { print substr($0, length(key) + 2); exit }
    ' "$1"
}

# png_size FILE: WIDTHxHEIGHT from the PNG's header, or nothing when it is no PNG.
png_size() {
    header=$(od -A n -t x1 -N 24 "$1" | tr -d ' \n')
    case $header in
        89504e470d0a1a0a0000000d49484452*)
            echo "$((16#${header:32:8}))x$((16#${header:40:8}))" ;;
    esac
}

# expect_icon NAME: the icon NAME in the hicolor theme at each of the sizes
# required, and wherever the package puts one, a picture of its folder's size.
expect_icon() {
    hicolor=$root/usr/share/icons/hicolor
    for size in $icon_sizes; do
        [ -f "$hicolor/$size/apps/$1.png" ] || [ -f "$hicolor/$size/apps/$1.svg" ] ||
            fail "icon $1: none in hicolor/$size"
    done
    for icon in "$hicolor"/*/apps/"$1".*; do
        [ -f "$icon" ] || continue
        size=$(basename "$(dirname "$(dirname "$icon")")")
        case $icon in
            */scalable/apps/"$1".svg)
                grep -q '<svg' "$icon" || fail "$icon: no <svg> element" ;;
            *.png)
                [ "$(png_size "$icon")" = "$size" ] || fail "$icon: not a PNG of $size (it has \"$(png_size "$icon")\")" ;;
            *) fail "$icon: neither a PNG in a folder of its size nor an SVG in scalable" ;;
        esac
    done
}

entries=$(grep '^usr/share/applications/.*\.desktop$' "$work/files" || true)
[ -n "$entries" ] || fail "no desktop entry in usr/share/applications"
for file in $entries; do
    entry=$root/$file
    # Any remark fails, hints included: a clean entry says nothing.
    desktop-file-validate "$entry" >"$work/validate.out" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate.out")"
    if [ -s "$work/validate.out" ]; then
        fail "desktop-file-validate: $(cat "$work/validate.out")"
    fi

    exec=$(entry_key "$entry" Exec)
    program=${exec%% *}
    case $program in
        /*) if [ ! -f "$root$program" ] || [ ! -x "$root$program" ]; then
                fail "$file: Exec=$exec: the package has no executable $program"
            else
                # The program says the version the package carries.
                said=$("$root$program" --version 2>&1 || true)
                [ "$said" = "Tourbelin $version" ] || fail "$program --version says \"$said\", the package is version $version"
            fi ;;
        *) fail "$file: Exec=$exec does not name the program by its installed path" ;;
    esac

    icon=$(entry_key "$entry" Icon)
    case $icon in
        "") fail "$file: no Icon" ;;
        /*) [ -f "$root$icon" ] || fail "$file: Icon=$icon: the package has no such file" ;;
        *) expect_icon "$icon" ;;
    esac
done

# Every icon is the icon of an entry.
for file in $(grep '^usr/share/icons/' "$work/files" || true); do
    name=$(basename "$file")
    name=${name%.*}
    for entry in $entries; do
        [ "$(entry_key "$root/$entry" Icon)" = "$name" ] && continue 2
    done
    fail "$file: no desktop entry has the icon $name"
done

for file in $(grep '^usr/share/metainfo/' "$work/files" || true); do
    metainfo=$root/$file
    appstreamcli validate --no-net "$metainfo" >"$work/appstream.out" 2>&1 || fail "appstreamcli validate: $(cat "$work/appstream.out")"
    id=$(sed -n 's:.*<id>\([^<]*\)</id>.*:\1:p' "$metainfo" | head -n 1)
    [ "$(basename "$file")" = "$id.metainfo.xml" ] || fail "$file: its id is $id"
    launchable=$(sed -n 's:.*<launchable type="desktop-id">\([^<]*\)</launchable>.*:\1:p' "$metainfo")
    [ "$launchable" = "$id.desktop" ] || fail "$file: launches \"$launchable\", not $id.desktop"
    entry=$root/usr/share/applications/$launchable
    if [ -f "$entry" ]; then
        [ "$(entry_key "$entry" Icon)" = "$id" ] || fail "$launchable: Icon=$(entry_key "$entry" Icon), not the id $id"
    else
        fail "$file: launches $launchable, which the package does not carry"
    fi
done
exit "$status"
