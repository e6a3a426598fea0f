#!/bin/sh
# Runs a test program on a private X server whose desktop density (Xft.dpi) is DPI.
# Usage: at_density.sh DPI PROGRAM [ARGUMENT...]
set -eu
dpi=$1
shift
eval "$("$(dirname "$0")/../../scripts/xvfb.sh")"
trap 'kill "$XVFB_PID" 2>/dev/null || true' EXIT
# The server keeps the resource after xrdb leaves: xvfb.sh starts it with -noreset.
echo "Xft.dpi: $dpi" | xrdb -merge
status=0
"$@" || status=$?
if ! xdpyinfo >/dev/null 2>&1; then
    echo "the X server of this test died" >&2
    exit 1
fi
exit "$status"
