#!/bin/sh
# Builds corvinta and the start-up benchmark, then measures both against a bare Xlib window of
# the same size on a private Xvfb, under a UTF-8 locale as desktops run. The benchmark itself
# stays connected to the display for the whole run, so the server never resets between starts.
# Usage: startup.sh [RUNS]   (BUILD=folder builds and measures the program there, not in build/)
set -eu
cd "$(dirname "$0")/.."
# shellcheck source=bench/prepare.sh
. bench/prepare.sh
LC_ALL=C.UTF-8 LANG=C.UTF-8 build-bench/startup_bench "$runs" build-bench/bare_window \
    "$build/bin/corvinta"
