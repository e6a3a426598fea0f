#!/bin/sh
# Builds corvinta and the start-up profile, then starts the program again and again on a private
# Xvfb under a UTF-8 locale with the marking library preloaded, and prints when each marked step
# of its start begins and how long it takes (medians), up to the first drawn frame.
# Usage: profile.sh [RUNS]   (BUILD=folder builds and profiles the program there, not in build/)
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
LC_ALL=C.UTF-8 LANG=C.UTF-8 build-bench/startup_profile "$runs" \
    "$PWD/build-bench/libstartup_marks.so" "$build/bin/corvinta"
