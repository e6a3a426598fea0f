#!/bin/bash
# Memory over many run flows: the real program on a private Xvfb, a stand-in tool that exits at
# once, and N flows (click "Exomize", Return on the preview, Return on "finished") driven by
# xdotool. Prints peak and current resident memory after the 1st, 10th, 100th and 1,000th flow.
# Usage: runs.sh [FLOWS]   (BUILD=folder builds and measures the program there, not in build/)
set -euo pipefail
cd "$(dirname "$0")/.."
flows=${1:-1000}
build=${BUILD:-build}
scripts/install-deps.sh test
cmake -S . -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$build" --target corvinta
eval "$(scripts/xvfb.sh)"
work=$(mktemp -d)
program_pid=""
cleanup() {
    [ -n "$program_pid" ] && kill "$program_pid" 2>/dev/null
    kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$work"
}
trap cleanup EXIT

# The program in a folder of its own, beside a tool that does nothing.
cp "$build/bin/corvinta" "$work/"
printf '#!/bin/sh\nexit 0\n' >"$work/exo.bat"
chmod 755 "$work/exo.bat"

# The id of the visible window named exactly so, polled every 10 ms for up to 10 s.
window_named() {
    local id
    for ((i = 0; i < 1000; i++)); do
        id=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$id" ] && echo "$id" && return 0
        sleep 0.01
    done
    echo "no window '$1'" >&2
    return 1
}

# Presses Return in the box and waits until it has gone.
answer() {
    local id
    id=$(window_named "$1")
    xdotool mousemove --window "$id" 10 10 key Return
    for ((i = 0; i < 1000; i++)); do
        xdotool search --onlyvisible --name "^$1\$" >/dev/null 2>&1 || return 0
        sleep 0.01
    done
    echo "box '$1' stayed open" >&2
    return 1
}

memory() {
    awk '/VmHWM/{peak=$2} /VmRSS/{now=$2} END{printf "peak %.1f MB, now %.1f MB", peak/1024, now/1024}' \
        "/proc/$program_pid/status"
}

(cd "$work" && exec ./corvinta >/dev/null 2>&1) &
program_pid=$!
main=$(window_named CorVinta)
# Place of the cruncher tab, its input and output fields and "Exomize", in window pixels.
xdotool mousemove --window "$main" 22 10 click 1
xdotool mousemove --window "$main" 104 88 click 1 type "game.prg"
xdotool mousemove --window "$main" 104 112 click 1 type "out.prg"
echo "memory after start: $(memory)"
for ((flow = 1; flow <= flows; flow++)); do
    xdotool mousemove --window "$main" 434 334 click 1
    answer x
    answer ok
    case $flow in 1 | 10 | 100 | 1000 | "$flows") echo "after flow $flow: $(memory)" ;; esac
done
