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
read -r width height <<<"$(form_size)"
[ "$(size_at 144)" = "$(scaled_to 144 "$width")x$(scaled_to 144 "$height")" ] ||
    fail "at 144 dpi the window is not one and a half times as big"
[ "$(size_at 98)" = "${width}x$height" ] || fail "a density within a few percent of 96 should count as 96"
echo "PASS [$E2E_NAME]"
