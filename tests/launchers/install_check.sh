#!/bin/sh
# Installs the build into a scratch folder through DESTDIR and checks what lands where.
# Usage: install_check.sh CMAKE BUILD_DIR LIBDIR BINDIR DATADIR (the last three relative)
cmake=$1 build=$2 libdir=$3 bindir=$4 datadir=$5
readonly PREFIX=/opt/corvinta-check
# shellcheck source=tests/support/checks.sh
. "$(dirname "$0")/../support/checks.sh"

if ! DESTDIR=$scratch "$cmake" --install "$build" --prefix "$PREFIX" >"$scratch/log" 2>&1; then
    cat "$scratch/log"
    exit 1
fi
top=$scratch$PREFIX
home=$top/$libdir/corvinta

for program in corvinta exo.bat exob.bat; do
    [ -x "$home/$program" ] || fail "$libdir/corvinta/$program is missing or not executable"
done
[ -f "$home/corvinta.txt" ] || fail "$libdir/corvinta/corvinta.txt is missing"
grep -q "THE CRUNCHER PAGE" "$home/corvinta.txt" 2>/dev/null ||
    fail "$libdir/corvinta/corvinta.txt is not the documentation"
grep -q "MIT License" "$top/$datadir/doc/corvinta/LICENSE" 2>/dev/null ||
    fail "$datadir/doc/corvinta/LICENSE is missing"

link=$top/$bindir/corvinta
case $(readlink "$link") in
    /*) fail "$bindir/corvinta should be a relative link, is: $(readlink "$link")" ;;
esac
[ "$(cd "$(dirname "$link")" && realpath "$(readlink "$link")")" = "$(realpath "$home/corvinta")" ] ||
    fail "$bindir/corvinta should lead to $libdir/corvinta/corvinta"

entry=$top/$datadir/applications/corvinta.desktop
for line in Name=Corvinta StartupWMClass=Corvinta Exec=corvinta Icon=corvinta 'Categories=Development;'; do
    grep -qx "$line" "$entry" 2>/dev/null || fail "the desktop entry lacks $line"
done
for icon in 32x32/apps/corvinta.png 48x48/apps/corvinta.png scalable/apps/corvinta.svg; do
    [ -f "$top/$datadir/icons/hicolor/$icon" ] || fail "the icon $icon is missing"
done
[ -f "$top/$datadir/metainfo/corvinta.metainfo.xml" ] || fail "the AppStream metainfo is missing"

[ "$failures" -eq 0 ] || exit 1
echo "the installed layout is complete"
