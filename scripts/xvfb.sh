#!/bin/sh
# Starts a private Xvfb at 96 dpi for tests and prints its display name; stop it with kill.
# Usage: eval "$(xvfb.sh)"  → sets DISPLAY and XVFB_PID
# The server picks a free display number itself and takes its lock file atomically
# (-displayfd), so two tests started at the same moment never share a server, and the number
# is only printed once that server is the one answering on it.
set -eu
number_file=$(mktemp)
trap 'rm -f "$number_file"' EXIT
Xvfb -displayfd 3 -screen 0 1280x1024x24 -dpi 96 -noreset -nolisten tcp \
    3>"$number_file" >/dev/null 2>&1 &
pid=$!
# Up to 30 s: a build machine under heavy load can take far longer than usual.
tries=0
while [ $tries -lt 600 ]; do
    # The server writes the number and a newline once it listens; a line not yet whole is no number.
    number=
    if [ "$(wc -l <"$number_file")" -ge 1 ]; then number=$(tr -dc 0-9 <"$number_file"); fi
    if [ -n "$number" ] && DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
        kill -0 "$pid" 2>/dev/null || break
        echo "DISPLAY=:$number; XVFB_PID=$pid; export DISPLAY XVFB_PID"
        exit 0
    fi
    kill -0 "$pid" 2>/dev/null || break
    tries=$((tries + 1))
    sleep 0.05
done
kill "$pid" 2>/dev/null || true
echo "echo 'Could not start Xvfb' >&2; false"
exit 1
