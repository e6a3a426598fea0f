#!/bin/sh
# Builds the Windows program and its tests with mingw-w64 and runs them under wine: the unit
# tests and the backend's tests through ctest, then the program itself driven by xdotool.
# They run on a private Xvfb that no other test uses: the wine tests share it one after the other,
# as they share one wine server and the keyboard. The wine prefix lives in build-win32/wine and
# is made once.
set -eu
cd "$(dirname "$0")/.."
readonly BUILD=build-win32

scripts/need-packages.sh wine wine64 xvfb xdotool x11-utils imagemagick
scripts/windows.sh --tests
# The journeys under wine find each control where the window's layout table puts it. The rows
# are written by a program that runs on this machine, so the X11 build (build/) makes them.
if ! grep -qs '^CORVINTA_TESTS:BOOL=ON' build/CMakeCache.txt; then
    scripts/install-deps.sh test
    cmake -S . -B build -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo -DCORVINTA_TESTS=ON >/dev/null
fi
cmake --build build --target layout_rows_file
cp build/tests/layout_rows.sh "$BUILD/layout_rows.sh"

cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "${XVFB_PID:-}" ] || kill "$XVFB_PID" 2>/dev/null || true
}
trap cleanup EXIT
eval "$(scripts/xvfb.sh)"
eval "$(tests/wine/prefix.sh "$BUILD/wine")"
ctest --test-dir "$BUILD" --output-on-failure -j2
