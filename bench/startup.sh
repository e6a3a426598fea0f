#!/bin/sh
# Builds corvinta and the start-up benchmark, then measures both against a bare Xlib window of
# the same size on a private Xvfb, under a UTF-8 locale as desktops run. The benchmark itself
# stays connected to the display for the whole run, so the server never resets between starts.
# Usage: startup.sh [RUNS]   (BUILD=folder builds and measures the program there, not in build/)
set -eu
cd "$(dirname "$0")/.."
runs=${1:-20}
build=${BUILD:-build}
scripts/install-deps.sh test
scripts/need-packages.sh libxext-dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target corvinta
cmake -S bench -B build-bench -G Ninja >/dev/null
cmake --build build-bench
eval "$(scripts/xvfb.sh)"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
LC_ALL=C.UTF-8 LANG=C.UTF-8 build-bench/startup_bench "$runs" build-bench/bare_window \
    "$build/bin/corvinta"
