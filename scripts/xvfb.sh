#!/bin/sh
# Starts a private Xvfb at 96 dpi for tests and prints its display name; stop it with kill.
# Usage: eval "$(xvfb.sh)"  → sets DISPLAY and XVFB_PID
set -eu
for number in $(seq 90 140); do
    [ -e "/tmp/.X11-unix/X$number" ] || [ -e "/tmp/.X$number-lock" ] && continue
    Xvfb ":$number" -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp >/dev/null 2>&1 &
    pid=$!
    tries=0
    while [ $tries -lt 100 ]; do
        if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
            echo "DISPLAY=:$number; XVFB_PID=$pid; export DISPLAY XVFB_PID"
            exit 0
        fi
        kill -0 "$pid" 2>/dev/null || break
        tries=$((tries + 1))
        sleep 0.05
    done
    kill "$pid" 2>/dev/null || true
done
echo "echo 'Could not start Xvfb' >&2; false"
exit 1
