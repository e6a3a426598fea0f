#!/bin/sh
# Builds corvinta and starts it; without a display it runs the window under Xvfb, takes a
# screenshot, says where it is, and closes the window again.
set -eu
cd "$(dirname "$0")/.."
scripts/install-deps.sh run
cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINTA_TESTS=OFF >/dev/null
cmake --build build --target corvinta
if [ -n "${DISPLAY:-}" ] && xdpyinfo >/dev/null 2>&1; then
    exec build/bin/corvinta
fi
echo "No X display is available; showing corvinta on a virtual display instead."
scripts/install-deps.sh test
eval "$(scripts/xvfb.sh)"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
build/bin/corvinta &
program=$!
sleep 2
shot="$PWD/build/corvinta-screenshot.png"
import -window root -crop 497x400+391+312 "$shot"
kill "$program" 2>/dev/null || true
echo "Screenshot of the window: $shot"
