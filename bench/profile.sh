#!/bin/sh
# Builds corvinta and the start-up profile, then starts the program again and again on a private
# Xvfb under a UTF-8 locale with the marking library preloaded, and prints when each marked step
# of its start begins and how long it takes (medians), up to the first drawn frame.
# Usage: profile.sh [RUNS]   (BUILD=folder builds and profiles the program there, not in build/)
set -eu
cd "$(dirname "$0")/.."
# shellcheck source=bench/prepare.sh
. bench/prepare.sh
LC_ALL=C.UTF-8 LANG=C.UTF-8 build-bench/startup_profile "$runs" \
    "$PWD/build-bench/libstartup_marks.so" "$build/bin/corvinta"
