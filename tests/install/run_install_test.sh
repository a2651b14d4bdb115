#!/bin/sh
# Installs the build into staging folders (DESTDIR), once under a user's
# prefix with a space in it, given only at install time, and once under
# /usr/local: the executable, the desktop entry valid for
# desktop-file-validate with the menu's keys and an Exec naming the
# installed program, and the icon as a 32 x 32 RGBA PNG that shows the same
# pixels and transparency as the program's icon file.
# Usage: run_install_test.sh CMAKE BUILD_DIR ICON.ico WORKDIR
set -u
cmake=$1
build=$2
icon=$3
work=$4
for tool in desktop-file-validate convert compare od; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "skipped: $tool is not installed" >&2
        exit 77
    fi
done

status=0
fail() {
    echo "FAIL: $*" >&2
    status=1
}

# expect_key FILE KEY VALUE: the file has the line KEY=VALUE.
expect_key() {
    grep -qxF "$2=$3" "$1" || fail "$1: no line $2=$3 (has: $(grep "^$2=" "$1"))"
}

# expect_png FILE: the PNG signature, a header of 32 x 32 pixels of 8-bit
# RGBA, and the icon's pixels: both laid on magenta, which shows through
# where either is transparent, they do not differ by one pixel.
expect_png() {
    header=$(od -A n -t x1 -N 26 "$1" | tr -d ' \n')
    expected=89504e470d0a1a0a0000000d4948445200000020000000200806
    [ "$header" = "$expected" ] || fail "$1: starts with $header, not $expected"
    convert "$icon" -background magenta -flatten "$work/icon-flat.png"
    convert "$1" -background magenta -flatten "$work/png-flat.png"
    differ=$(compare -metric AE "$work/icon-flat.png" "$work/png-flat.png" null: 2>&1)
    [ "$differ" = 0 ] || fail "$1: $differ pixels differ from the icon"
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

    entry=$root/share/applications/tourbelin.desktop
    if [ ! -f "$entry" ]; then
        fail "no desktop entry $entry"
    else
        # Hints (such as two main categories) are advice; errors and warnings are not.
        desktop-file-validate "$entry" >"$work/validate.out" 2>&1 || fail "desktop-file-validate: $(cat "$work/validate.out")"
        if grep -Eq ': (error|warning):' "$work/validate.out"; then
            fail "desktop-file-validate: $(cat "$work/validate.out")"
        fi
        expect_key "$entry" Type Application
        expect_key "$entry" Name Tourbelin
        expect_key "$entry" Exec "$2"
        expect_key "$entry" Icon tourbelin
        expect_key "$entry" Terminal false
        expect_key "$entry" Categories 'Education;Science;Physics;'
        grep -q '^Comment=..' "$entry" || fail "$entry: no Comment"
    fi

    png=$root/share/icons/hicolor/32x32/apps/tourbelin.png
    if [ -f "$png" ]; then
        expect_png "$png"
    else
        fail "no icon $png"
    fi
}

mkdir -p "$work"
# A prefix in a home folder whose name holds a space: Exec quotes the path.
expect_install "/home/Jo Do/.local" '"/home/Jo Do/.local/bin/tourbelin"'
expect_install /usr/local /usr/local/bin/tourbelin
exit "$status"
