#!/bin/bash
# No tool outlives the program: ended during a silent tool's run by SIGTERM, SIGHUP, SIGINT (as
# Ctrl+C in its terminal sends it) or the loss of its display, the program ends the tool's whole
# process tree first, then ends as the signal would have ended it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"
# A silent tool with a child of its own; it notes its process group, which the interpreter leads.
# shellcheck disable=SC2016 # the stand-in expands these itself
printf '#!/bin/sh\nps -o pgid= -p $$ | tr -d " " >"$0.group"\nsleep 3600 &\nsleep 3600\n' >"$EXO"
chmod 755 "$EXO"

# Starts the program and the silent tool; prints the tool's process group.
start_silent_tool() {
    rm -f "$EXO.group"
    exomize_game_on_cruncher_page "$LINE"
    poll 100 "[ -s '$EXO.group' ]" || fail "the tool did not start"
}

# Within 3 s the program has ended, with the status that the signal gives, and no process of
# the tool is left.
expect_all_ended() { # WHAT EXPECTED_STATUS
    local group status=0
    group=$(cat "$EXO.group")
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 60 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "$1: the program did not end"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=""
    [ "$status" -eq "$2" ] || fail "$1: the program ended with status $status, not $2"
    poll 60 "! pgrep -g $group >/dev/null" || fail "$1: the tool outlived the program: $(pgrep -a -g "$group")"
}

readonly SIGNAL_STATUS=128  # a shell's status for a process that a signal ended: 128 + N
for signal in TERM HUP INT; do
    start_silent_tool
    kill -s "$signal" "$PROGRAM_PID"
    expect_all_ended "SIG$signal" $((SIGNAL_STATUS + $(kill -l "$signal")))
done

# The display goes away: the toolkit ends the program through exit().
start_silent_tool
kill "$XVFB_PID"
expect_all_ended "a lost display" 1
echo "PASS [$E2E_NAME]"
