#!/bin/bash
# Redraws docs/screenshot.png, the README's picture of the window: the real program, copied to
# /tmp/corvinta as if installed there, on a private Xvfb, with the cruncher page filled in as a
# person would fill it. Run it again whenever the window changes.
set -euo pipefail
cd "$(dirname "$0")/.."
# Usage: screenshot.sh   (BUILD=folder takes the program from that build folder, not build/)
readonly HOME_DIR=/tmp/corvinta PICTURE=docs/screenshot.png
build=${BUILD:-build}
scripts/install-deps.sh test
# The journeys' steps find each control through the layout rows, which the test build writes.
grep -qs '^CORVINTA_TESTS:BOOL=ON' "$build/CMakeCache.txt" ||
    cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINTA_TESTS=ON >/dev/null
cmake --build "$build" --target corvinta layout_rows_file

# The folder shows in the path fields, so it is a short fixed one; never someone else's.
if [ -e "$HOME_DIR" ] && [ ! -f "$HOME_DIR/.screenshot" ]; then
    echo "$HOME_DIR exists and was not made by this script; move it away first." >&2
    exit 1
fi
rm -rf "$HOME_DIR"
export CORVINTA_PROGRAM_DIR=$PWD/$build/bin SHOTS_DIR=$PWD/$build/screenshots
export CORVINTA_LAYOUT_ROWS=$PWD/$build/tests/layout_rows.sh
# shellcheck source=tests/e2e/lib.sh
source tests/e2e/lib.sh
install_program "$HOME_DIR"
touch "$HOME_DIR/.screenshot"

start_program "$HOME_DIR/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "game-crunched.prg"
xdotool mousemove 0 0
wait_still "$MAIN"
shot window
mkdir -p "$(dirname "$PICTURE")"
cp "$SHOTS_DIR/screenshot-window.png" "$PICTURE"
close_program
rm -rf "$HOME_DIR"
echo "Drew $PICTURE"
