#!/bin/sh
# Start-up benchmark of the Windows program under wine, beside a bare Win32 window of the same
# size: medians of the time from starting wine to the first drawn frame. Prints figures only.
# Usage: bench/windows-startup.sh [RUNS]   (default 15; builds what it needs into build-win32/)
set -eu
cd "$(dirname "$0")/.."
runs=${1:-15}
out=build-win32/bench
scripts/windows.sh >/dev/null
mkdir -p "$out"
x86_64-w64-mingw32-g++-posix -std=c++20 -O2 -Wall -Wextra -Werror -static -mwindows \
    -o "$out/BareWin32Window.exe" bench/wine/BareWin32Window.cpp
g++ -std=c++20 -O2 -Wall -Wextra -Werror -o "$out/wine_startup_bench" \
    bench/wine/WineStartupBench.cpp -lX11

cleanup() {
    wineserver -k 2>/dev/null || true
    [ -z "${own_xvfb:-}" ] || kill "$own_xvfb" 2>/dev/null || true
}
trap cleanup EXIT
if [ -z "${DISPLAY:-}" ] || ! xdpyinfo >/dev/null 2>&1; then
    eval "$(scripts/xvfb.sh)"
    own_xvfb=$XVFB_PID
fi
eval "$(tests/wine/prefix.sh build-win32/wine)"
"$out/wine_startup_bench" "$runs" "$out/BareWin32Window.exe" build-win32/bin/corvinta.exe CorVinta
