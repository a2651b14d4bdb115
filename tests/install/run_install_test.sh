#!/bin/sh
# Installs the build into staging folders (DESTDIR), once under a user's
# prefix with a space in it, given only at install time, and once under
# /usr/local, and checks what a desktop reads there: the executable; the
# desktop entry, valid for desktop-file-validate without a hint, in English
# with French translations and an Exec naming the installed program; the
# icon at every size of the hicolor theme as an RGBA PNG of that size, the
# 32 x 32 one showing the program's own icon, and the scalable one; the
# manual pages, compressed so that two builds give the same bytes.
# Usage: run_install_test.sh CMAKE BUILD_DIR ICON.ico WORKDIR
set -u
cmake=$1
build=$2
icon=$3
work=$4
. "$(dirname "$0")/../support/checks.sh"
require desktop-file-validate convert compare od rsvg-convert gzip

id=io.github.tourbelin.Tourbelin

# expect_key FILE KEY VALUE: the file has the line KEY=VALUE.
expect_key() {
    grep -qxF "$2=$3" "$1" || fail "$1: no line $2=$3 (has: $(grep -F "$2=" "$1"))"
}

# expect_png FILE SIZE: the PNG signature and a header of SIZE x SIZE pixels
# of 8-bit RGBA.
expect_png() {
    header=$(od -A n -t x1 -N 26 "$1" | tr -d ' \n')
    expected=$(printf '89504e470d0a1a0a0000000d49484452%08x%08x0806' "$2" "$2")
    [ "$header" = "$expected" ] || fail "$1: starts with $header, not $expected"
}

# expect_program_icon FILE: the PNG shows the program's icon: where the PNG is
# at least half opaque the icon shows the same colour, and elsewhere the icon
# is transparent (both laid on magenta, which shows through).
expect_program_icon() {
    convert "$icon" -background magenta -flatten "$work/icon-flat.png"
    convert "$1" -channel A -threshold 50% +channel -background magenta -flatten "$work/png-flat.png"
    differ=$(compare -metric AE "$work/icon-flat.png" "$work/png-flat.png" null: 2>&1)
    [ "$differ" = 0 ] || fail "$1: $differ pixels differ from the program's icon"
}

# expect_man_page FILE: gzip data without the name and time of its source.
expect_man_page() {
    if [ ! -f "$1" ]; then
        fail "no manual page $1"
        return
    fi
    gzip -t "$1" 2>"$work/gzip.out" || fail "$1: $(cat "$work/gzip.out")"
    # Bytes 3 to 7: the flags (no file name), then the time, all zero.
    header=$(od -A n -t x1 -j 3 -N 5 "$1" | tr -d ' \n')
    [ "$header" = 0000000000 ] || fail "$1: its header holds a name or a time ($header)"
}

# expect_install PREFIX EXEC: installs under WORKDIR/stage + PREFIX and checks it.
expect_install() {
    stage=$work/stage
    rm -rf "$stage"
    if ! DESTDIR=$stage "$cmake" --install "$build" --prefix "$1" >"$work/install.out" 2>&1; then
        fail "cmake --install --prefix $1: $(cat "$work/install.out")"
        return
    fi
    root=$stage$1
    [ -x "$root/bin/tourbelin" ] || fail "no executable $root/bin/tourbelin"

    entry=$root/share/applications/$id.desktop
    if [ ! -f "$entry" ]; then
        fail "no desktop entry $entry"
    else
        # Any output at all is a hint, a warning or an error.
        desktop-file-validate "$entry" >"$work/validate.out" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate.out")"
        [ ! -s "$work/validate.out" ] || fail "desktop-file-validate: $(cat "$work/validate.out")"
        expect_key "$entry" Type Application
        expect_key "$entry" Name Tourbelin
        expect_key "$entry" Exec "$2"
        expect_key "$entry" Icon "$id"
        expect_key "$entry" StartupWMClass Tourbelin
        expect_key "$entry" Terminal false
        expect_key "$entry" Categories 'Education;Physics;'
        expect_key "$entry" GenericName 'Gas Simulation'
        expect_key "$entry" 'GenericName[fr]' "Simulation d'un gaz"
        for key in Name Comment Keywords 'Name[fr]' 'Comment[fr]' 'Keywords[fr]'; do
            grep -qF "$key=" "$entry" || fail "$entry: no $key"
        done
    fi

    icons=$root/share/icons/hicolor
    for size in 16 24 32 48 64 128 256; do
        png=$icons/${size}x$size/apps/$id.png
        if [ -f "$png" ]; then
            expect_png "$png" "$size"
        else
            fail "no icon $png"
        fi
    done
    [ ! -f "$icons/32x32/apps/$id.png" ] || expect_program_icon "$icons/32x32/apps/$id.png"
    svg=$icons/scalable/apps/$id.svg
    if [ ! -f "$svg" ]; then
        fail "no icon $svg"
    elif ! rsvg-convert --width 64 --height 64 --output "$work/svg.png" "$svg" 2>"$work/rsvg.out"; then
        fail "$svg does not render: $(cat "$work/rsvg.out")"
    else
        expect_png "$work/svg.png" 64
    fi

    expect_man_page "$root/share/man/man1/tourbelin.1.gz"
    expect_man_page "$root/share/man/fr/man1/tourbelin.1.gz"
    [ -f "$root/share/metainfo/$id.metainfo.xml" ] || fail "no metainfo $root/share/metainfo/$id.metainfo.xml"

    # Nothing but those, no tools and no tests; the package's own documents
    # (its copyright and changelog) may come beside them.
    find "$root" -type f | sed "s|^$root/||" | grep -v '^share/doc/tourbelin/' | sort >"$work/files.out"
    cat >"$work/files.expected" <<LIST
bin/tourbelin
share/applications/$id.desktop
share/icons/hicolor/128x128/apps/$id.png
share/icons/hicolor/16x16/apps/$id.png
share/icons/hicolor/24x24/apps/$id.png
share/icons/hicolor/256x256/apps/$id.png
share/icons/hicolor/32x32/apps/$id.png
share/icons/hicolor/48x48/apps/$id.png
share/icons/hicolor/64x64/apps/$id.png
share/icons/hicolor/scalable/apps/$id.svg
share/man/fr/man1/tourbelin.1.gz
share/man/man1/tourbelin.1.gz
share/metainfo/$id.metainfo.xml
LIST
    diff "$work/files.expected" "$work/files.out" >"$work/files.diff" || fail "installed files differ: $(cat "$work/files.diff")"
}

mkdir -p "$work"
# A prefix in a home folder whose name holds a space: Exec quotes the path.
expect_install "/home/Jo Do/.local" '"/home/Jo Do/.local/bin/tourbelin"'
expect_install /usr/local /usr/local/bin/tourbelin
exit "$status"
