#!/bin/sh
# Checks what desktops and software centres read about corvinta: the desktop entry and the
# AppStream metainfo pass their validators and agree on the id and the project's version, and
# the menu icons show one drawing. Usage: metadata_check.sh DIST_DIR VERSION
dist=$1 version=$2
for tool in desktop-file-validate appstreamcli rsvg-convert compare; do
    if ! command -v "$tool" >/dev/null 2>&1; then
        echo "$tool is not installed: skipped"
        exit 77
    fi
done
# shellcheck source=tests/support/checks.sh
. "$(dirname "$0")/../support/checks.sh"

desktop-file-validate "$dist/corvinta.desktop" || fail "desktop-file-validate finds fault with corvinta.desktop"
# The one finding accepted: the id is not a reverse domain name, as the project has no domain.
metainfo=$dist/corvinta.metainfo.xml
findings=$(appstreamcli validate --no-net "$metainfo" | grep '^[EWI]:' | grep -v ' cid-desktopapp-is-not-rdns ')
[ -z "$findings" ] || fail "appstreamcli validate --no-net: $findings"
grep -q '<id>corvinta</id>' "$metainfo" || fail "the metainfo's id is not corvinta"
grep -q '<launchable type="desktop-id">corvinta.desktop</launchable>' "$metainfo" ||
    fail "the metainfo does not launch corvinta.desktop"
newest=$(sed -n 's/.*<release version="\([^"]*\)".*/\1/p' "$metainfo" | head -n 1)
[ "$newest" = "$version" ] || fail "the metainfo's newest release is $newest; the project is at $version"

# The 48x48 icon is the scalable drawing rendered at that size.
rsvg-convert -w 48 -h 48 -o "$scratch/48.png" "$dist/corvinta.svg"
differing=$(compare -metric AE -fuzz 2% "$scratch/48.png" "$dist/corvinta-48.png" null: 2>&1)
[ "$differing" = 0 ] || fail "corvinta-48.png is not corvinta.svg at 48x48 ($differing pixels differ);" \
    "remake it with: rsvg-convert -w 48 -h 48 -o corvinta-48.png corvinta.svg"
# The drawing is the window's 32x32 icon redrawn: rendered at 32x32 it differs from it only in
# the smoothed edges (about 90 of 1024 pixels); another drawing differs in hundreds.
rsvg-convert -w 32 -h 32 -o "$scratch/32.png" "$dist/corvinta.svg"
differing=$(compare -metric AE -fuzz 20% "$scratch/32.png" "$dist/corvinta.xpm" null: 2>&1)
[ "$differing" -lt 150 ] 2>/dev/null || fail "corvinta.svg no longer shows corvinta.xpm's design ($differing pixels differ)"

[ "$failures" -eq 0 ] || exit 1
echo "desktop entry, metainfo and icons agree"
