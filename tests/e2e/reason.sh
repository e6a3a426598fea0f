#!/bin/bash
# The failure box gives the reason first: a tool that prints its usage on standard output and
# why it failed on standard error, in either order, shows the reason, in every one of many runs;
# both streams still reach the program's own output whole.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

readonly RUNS=20
readonly REASON="error: the -r, -l or -s options can't be combined."
install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"

# A stand-in that prints the reason and 30 usage lines, in the order given, and fails.
stand_in() { # reason-first | usage-first
    # shellcheck disable=SC2016 # the stand-in expands these itself
    local usage='i=1; while [ $i -le 30 ]; do echo "usage line $i"; i=$((i + 1)); done'
    local reason="echo \"$REASON\" >&2"
    if [ "$1" = reason-first ]; then
        printf '#!/bin/sh\n%s\n%s\nexit 1\n' "$reason" "$usage" >"$EXO"
    else
        printf '#!/bin/sh\n%s\n%s\nexit 1\n' "$usage" "$reason" >"$EXO"
    fi
    chmod 755 "$EXO"
}

# answer_box, without its click when the box already has the keyboard, as a new box does under
# the window manager: the many runs take half the time.
answer_focused_box() {
    local caption=$1 expected=$2 id text
    id=$(wait_window "^$caption\$") || fail "no box captioned '$caption'"
    if [ "$(xdotool getwindowfocus)" != "$id" ]; then
        answer_box "$caption" "$expected"
        return
    fi
    text=$(box_text "$id")
    [ "$text" = "$expected" ] || fail "box '$caption' says '$text', expected '$expected'"
    xdotool key Return
    poll 100 "! xwininfo -id $id >/dev/null 2>&1" || fail "box '$caption' did not close on Return"
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"
for order in reason-first usage-first; do
    stand_in "$order"
    : >"$WORK/program.out"
    : >"$WORK/program.err"
    for ((run = 1; run <= RUNS; run++)); do
        click_control Button1
        answer_focused_box x "$LINE"
        answer_focused_box Error "The command failed with exit status 1.\\n\\n$REASON"
    done
    [ "$(grep -c '^usage line' "$WORK/program.out")" -eq $((30 * RUNS)) ] ||
        fail "$order: the usage did not reach the program's standard output whole"
    [ "$(grep -cxF "$REASON" "$WORK/program.err")" -eq "$RUNS" ] ||
        fail "$order: the reason did not reach the program's standard error each time"
done
close_program
echo "PASS [$E2E_NAME]"
