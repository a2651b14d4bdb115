#!/bin/sh
# Installs the build into a staging folder and checks the software centre's
# metadata there: appstreamcli validates it without an error, a warning or a
# remark, and what it names is installed where it says: the desktop entry it
# launches (whose Icon is the component's id, as the icons' names are), the
# binary it provides, and the release that the program reports as its version.
# Usage: run_metainfo_test.sh CMAKE BUILD_DIR WORKDIR
set -u
cmake=$1
build=$2
work=$3
. "$(dirname "$0")/../support/checks.sh"
require appstreamcli

mkdir -p "$work"
stage=$work/stage
rm -rf "$stage"
if ! DESTDIR=$stage "$cmake" --install "$build" --prefix /usr >"$work/install.out" 2>&1; then
    echo "FAIL: cmake --install: $(cat "$work/install.out")" >&2
    exit 1
fi
root=$stage/usr
metainfo=$(ls "$root"/share/metainfo/*.metainfo.xml 2>/dev/null)
if [ "$(echo "$metainfo" | wc -w)" != 1 ]; then
    echo "FAIL: not one metainfo file under $root/share/metainfo: $metainfo" >&2
    exit 1
fi

# Without the network: the validator would otherwise fetch the addresses.
# Strict: a warning or a remark fails too; only pedantic hints pass.
appstreamcli validate --no-net --strict "$metainfo" >"$work/validate.out" 2>&1 ||
    fail "appstreamcli validate: $(cat "$work/validate.out")"

# value TAG: the text of the metainfo's one element TAG.
value() {
    sed -n "s|.*<$1[^>]*>\\(.*\\)</$1>.*|\\1|p" "$metainfo"
}
id=$(value id)
[ "$(basename "$metainfo")" = "$id.metainfo.xml" ] || fail "$metainfo is not named after its id $id"

entry=$root/share/applications/$(value launchable)
if [ -f "$entry" ]; then
    grep -qxF "Icon=$id" "$entry" || fail "$entry: its Icon is not $id ($(grep '^Icon=' "$entry"))"
else
    fail "the launchable $(value launchable) is not installed in $root/share/applications"
fi
for icon in "$root"/share/icons/hicolor/*/apps/*; do
    case $(basename "$icon") in
    "$id".png | "$id".svg) ;;
    *) fail "$icon is not named after the id $id" ;;
    esac
done

binary=$root/bin/$(value binary)
[ -x "$binary" ] || fail "the binary $(value binary) is not installed in $root/bin"
release=$(sed -n 's|.*<release version="\([^"]*\)".*|\1|p' "$metainfo" | head -n 1)
version=$("$binary" --version 2>&1)
[ "$version" = "Tourbelin $release" ] || fail "the newest release is $release but the program says: $version"
exit "$status"
