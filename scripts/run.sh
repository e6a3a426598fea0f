#!/bin/sh
# Builds corvinta and starts it; without a display it runs the window under Xvfb, takes a
# screenshot, says where it is, and closes the window again.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINTA_TESTS=OFF >/dev/null
cmake --build build --target corvinta display_probe
# The display is tried with the X library itself: the X utilities need not be installed.
if [ -n "${DISPLAY:-}" ] && build/tools/display_probe; then
    exec build/bin/corvinta
fi
echo "No X display is available; showing corvinta on a virtual display instead."
scripts/install-deps.sh test
eval "$(scripts/xvfb.sh)"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
build/bin/corvinta &
program=$!
# The picture is taken once the window stands and has drawn itself: two pictures in a row alike.
shot="$PWD/build/corvinta-screenshot.png" previous="$PWD/build/corvinta-screenshot-previous.png"
window=$(timeout 30 xdotool search --sync --onlyvisible --name '^CorVinta$' | head -n 1)
if [ -z "$window" ]; then
    echo "corvinta showed no window in 30 s" >&2
    exit 1
fi
import -window "$window" "$previous"
tries=0
until import -window "$window" "$shot" &&
    [ "$(compare -metric AE "$shot" "$previous" null: 2>&1)" = 0 ]; do
    [ $tries -lt 100 ] || break
    mv "$shot" "$previous"
    tries=$((tries + 1))
done
rm -f "$previous"
kill "$program" 2>/dev/null || true
echo "Screenshot of the window: $shot"
