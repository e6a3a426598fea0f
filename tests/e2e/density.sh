#!/bin/bash
# On a denser screen the window keeps its proportions: places, sizes and fonts grow together.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
size_at() {
    echo "Xft.dpi: $1" | xrdb -merge
    start_program "$WORK/app/corvinta"
    local geometry
    geometry=$(xwininfo -id "$MAIN")
    shot "dpi-$1"
    close_program
    echo "$(awk '/Width:/{print $2}' <<<"$geometry")x$(awk '/Height:/{print $2}' <<<"$geometry")"
}
[ "$(size_at 144)" = 746x600 ] || fail "at 144 dpi the window is not one and a half times as big"
[ "$(size_at 98)" = 497x400 ] || fail "a density within a few percent of 96 should count as 96"
echo "PASS [$E2E_NAME]"
