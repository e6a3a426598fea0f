#!/bin/sh
# Readies a wine prefix for the Windows tests, starts its persistent server, and prints the
# environment that uses it. Usage: eval "$(tests/wine/prefix.sh FOLDER)"; stop it with
# "wineserver -k" in that environment.
set -eu
prefix=$(realpath -m "$1")
WINEPREFIX=$prefix WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES="mscoree,mshtml="
export WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES
ready="$prefix/corvinta-prefix-ready"

# No window manager runs in the test display: wine draws the windows' frames itself and
# places them where the program asks.
registry_file() {
    printf 'REGEDIT4\r\n\r\n[HKEY_CURRENT_USER\\Software\\Wine\\X11 Driver]\r\n'
    printf '"Decorated"="N"\r\n"Managed"="N"\r\n'
}

if [ ! -e "$ready" ]; then
    # A server left from a half-made prefix would outlive its folder.
    [ ! -d "$prefix" ] || wineserver -k 2>/dev/null || true
    rm -rf "$prefix"
    wineboot -i >/dev/null 2>&1
    # Restarted once: otherwise the first program with a window stalls for 10 s.
    wineserver -k || true
    wineserver -w
    # Debian's wine does not find its own fonts otherwise (the frames' buttons would be letters).
    cp /usr/share/wine/fonts/* "$prefix/drive_c/windows/Fonts/"
    registry_file >"$prefix/corvinta-x11.reg"
    wineserver -p </dev/null >/dev/null 2>&1
    wine regedit /S "$(winepath -w "$prefix/corvinta-x11.reg" 2>/dev/null)" >/dev/null 2>&1
    touch "$ready"
fi
# A persistent server: without it every test program would start one of its own (2.5 s each).
wineserver -p </dev/null >/dev/null 2>&1 || true
# The first program of a server starts wine's background services, which keep its output open
# for as long as they run: started here on /dev/null, they hold no test's output open.
wine cmd /c exit </dev/null >/dev/null 2>&1

echo "WINEPREFIX='$prefix' WINEARCH=win64 WINEDEBUG=-all WINEDLLOVERRIDES='mscoree,mshtml='"
echo "export WINEPREFIX WINEARCH WINEDEBUG WINEDLLOVERRIDES"
