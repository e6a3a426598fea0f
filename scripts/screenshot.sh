#!/bin/bash
# Redraws the README's pictures of the window: the real program, copied to /tmp/corvinta as if
# installed there, on a private Xvfb, with the cruncher page filled in as a person would fill it
# (docs/screenshot.png), and the 2.x page (docs/screenshot-2x.png) with the memory picture of a
# crunch (docs/memory.png), which a stand-in exomizer beside the program reports with the words
# of exomizer 3.1.1 for a C64 program at $0300. Run it again whenever the window changes.
set -euo pipefail
cd "$(dirname "$0")/.."
# Usage: screenshot.sh   (BUILD=folder takes the program from that build folder, not build/)
readonly HOME_DIR=/tmp/corvinta PICTURE=docs/screenshot.png PAGE2X=docs/screenshot-2x.png \
    MEMORY=docs/memory.png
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

# The stand-in: prints the tool's report, touches the output, decrunches nothing.
cp tests/e2e/at0300-layout.txt "$HOME_DIR/at0300.txt"
cat >"$HOME_DIR/exomizer" <<'SCRIPT'
#!/bin/sh
[ "$1" = desfx ] && exit 0
previous=""
for argument in "$@"; do
    [ "$previous" = -o ] && touch -- "$argument"
    previous=$argument
done
cat "$(dirname "$0")/at0300.txt"
SCRIPT
chmod 755 "$HOME_DIR/exomizer"
close_program
start_program "$HOME_DIR/corvinta" # the tool beside the program is found as it starts
show_tab "$TAB_CRUNCHER2"
type_into Edit12 "game.prg"
type_into Edit13 "game-sfx.prg"
xdotool mousemove 0 0
wait_still "$MAIN"
shot page-2x
cp "$SHOTS_DIR/screenshot-page-2x.png" "$PAGE2X"
click_control Button4
answer_box x "$HOME_DIR/exomizer sfx sys -t64 -o game-sfx.prg -- game.prg"
notice=$(wait_window '^ok$') || fail "no notice"
focus_box "$notice" ok >/dev/null
xdotool key Tab space
memory=$(wait_window '^memory$') || fail "no memory picture"
xdotool mousemove 0 0
wait_still "$memory"
shot memory "$memory"
cp "$SHOTS_DIR/screenshot-memory.png" "$MEMORY"
xdotool mousemove --window "$MAIN" 4 396 click 1
close_program
rm -rf "$HOME_DIR"
echo "Drew $PICTURE, $PAGE2X and $MEMORY"
