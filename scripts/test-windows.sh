#!/bin/sh
# Builds the Windows program and its tests with mingw-w64 and runs them under wine: the unit
# tests and the backend's tests through ctest, then the program itself driven by xdotool.
# Uses the X display of DISPLAY when there is one (scripts/test.sh passes its Xvfb on), else a
# private Xvfb. The wine prefix lives in build-win32/wine and is made once.
set -eu
cd "$(dirname "$0")/.."
readonly BUILD=build-win32

install_missing() {
    missing=""
    for package in "$@"; do
        dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q "ok installed" ||
            missing="$missing $package"
    done
    [ -z "$missing" ] && return 0
    echo "Installing:$missing"
    sudo=""
    [ "$(id -u)" -eq 0 ] || sudo=sudo
    # shellcheck disable=SC2086 # the package list is meant to split into words
    $sudo apt-get update -qq && DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq $missing
}

install_missing wine wine64 xvfb xdotool x11-utils imagemagick
scripts/windows.sh --tests

cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "${own_xvfb:-}" ] || kill "$own_xvfb" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    eval "$(scripts/xvfb.sh)"
    own_xvfb=$XVFB_PID
fi
eval "$(tests/wine/prefix.sh "$BUILD/wine")"
ctest --test-dir "$BUILD" --output-on-failure -j2
