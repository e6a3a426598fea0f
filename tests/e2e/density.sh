#!/bin/bash
# On a denser screen the window keeps its proportions: places, sizes and fonts grow together.
# Every page is photographed at each density for people to look at.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
# The side of noeffect's (unticked) check box square on the cruncher page's picture at DPI.
square_side() {
    local dpi=$1 left top
    read -r left top <<<"$(control_place noeffect)"
    left=$((left + PAGE_LEFT - 4)) top=$((top + PAGE_TOP - 4))
    convert "$SHOTS_DIR/$E2E_NAME-dpi-$dpi-cruncher.png" +repage \
        -crop "$((20 * dpi / 96))x$((28 * dpi / 96))+$((left * dpi / 96))+$((top * dpi / 96))" \
        +repage -bordercolor '#D4D0C8' -border 1 -trim -format '%w' info:
}

# Starts the program at a density, photographs each page, and prints the window's size and the
# side of a check box square.
size_at() {
    local dpi=$1 tab
    echo "Xft.dpi: $dpi" | xrdb -merge
    start_program "$WORK/app/corvinta"
    local geometry
    geometry=$(xwininfo -id "$MAIN")
    for tab in "$TAB_CRUNCHER cruncher" "$TAB_CRUNCHER2 cruncher2" "$TAB_BASIC basic" \
        "$TAB_ABOUT about"; do
        show_tab "${tab% *}" # the window says where its tabs stand at this density
        shot "dpi-$dpi-${tab##* }"
    done
    close_program
    echo "$(awk '/Width:/{print $2}' <<<"$geometry")x$(awk '/Height:/{print $2}' <<<"$geometry")" \
        "$(square_side "$dpi")"
}
# A check box square is 13 pixels at 96 dpi, as on Windows, and grows with the window.
read -r width height <<<"$(form_size)"
expected_at() { echo "$(scaled_to "$1" "$width")x$(scaled_to "$1" "$height") $2"; }
[ "$(size_at 96)" = "$(expected_at 96 13)" ] || fail "at 96 dpi the window is not at its designed size"
[ "$(size_at 120)" = "$(expected_at 120 16)" ] || fail "at 120 dpi the window is not a quarter bigger"
[ "$(size_at 144)" = "$(expected_at 144 20)" ] ||
    fail "at 144 dpi the window is not one and a half times as big"
[ "$(size_at 192)" = "$(expected_at 192 26)" ] || fail "at 192 dpi the window is not twice as big"
[ "$(size_at 98)" = "$(expected_at 96 13)" ] ||
    fail "a density within a few percent of 96 should count as 96"
echo "PASS [$E2E_NAME]"
