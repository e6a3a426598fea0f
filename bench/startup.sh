#!/bin/sh
# Builds corvinta and the start-up benchmark's programs, then starts corvinta and plain FLTK
# showing the same controls (linked as corvinta is, and as a plain FLTK program is) in turns on a
# private Xvfb, under a UTF-8 locale as desktops run, and prints the medians. The benchmark stays
# connected to the display for the whole run, so the server never resets between starts.
# Usage: startup.sh [RUNS] [NAME=PROGRAM...]   (more programs to start in the same turns, e.g. an
# older build of corvinta; BUILD=folder builds and measures the programs there, not in build/)
set -eu
cd "$(dirname "$0")/.."
runs=${1:-20}
[ $# -gt 0 ] && shift
build=${BUILD:-build}
scripts/install-deps.sh test
scripts/need-packages.sh libxext-dev
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target corvinta startup_bench plain_fltk_linked_as_corvinta \
    plain_fltk_shared
eval "$(scripts/xvfb.sh)"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
LC_ALL=C.UTF-8 LANG=C.UTF-8 "$build/bench/startup_bench" "$runs" "corvinta=$build/bin/corvinta" \
    "plain FLTK, linked as corvinta=$build/bench/plain_fltk_linked_as_corvinta" \
    "plain FLTK, shared libraries=$build/bench/plain_fltk_shared" "$@"
