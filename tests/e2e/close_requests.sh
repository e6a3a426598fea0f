#!/bin/bash
# Closing the main window around a run: a close during the preview waits for the run's report,
# then the program ends; one during the run asks whether to stop the tool, where No lets it run
# on and Yes ends its whole process tree and the program. A tool never waits for input.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"
readonly QUESTION="A tool is still running. Stop it and close corvinta?"

# Puts a stand-in tool in the launcher's place; it counts its runs, and writes its output
# first, as a tool that succeeds does.
stand_in() {
    # shellcheck disable=SC2016 # $0 is the stand-in's own, expanded when it runs
    printf '#!/bin/sh\necho run >>"$0.runs"\ntouch out.prg\n%s\n' "$1" >"$EXO"
    chmod 755 "$EXO"
}

# The program with its cruncher page filled in; its standard input as the caller's.
start_and_fill() {
    (cd "$WORK" && exec "$WORK/app/corvinta" >>"$WORK/program.out" 2>>"$WORK/program.err") <&0 &
    PROGRAM_PID=$!
    MAIN=$(wait_window '^CorVinta$') || fail "the main window did not appear"
    show_tab "$TAB_CRUNCHER"
    type_into Edit2 "game.prg"
    type_into Edit3 "out.prg"
}

# What a person does with the close button: the window manager asks the window to close.
close_main_window() {
    xdotool windowactivate --sync "$MAIN" key alt+F4
}

# Waits up to 5 s for the program to end, and checks that it ended with status 0.
expect_ended_with_0() {
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 100 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "the program did not end: $1"
    local status=0
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status: $1"
}

# Answers the question with a key, Y or N, as in a Windows message box.
answer_question() {
    local id
    id=$(wait_window '^Corvinta$') || fail "no question after the close request"
    [ "$(box_text "$id")" = "$QUESTION" ] || fail "the question says '$(box_text "$id")'"
    id=$(focus_box "$id" Corvinta)
    [ "$1" = y ] || shot question "$id"
    xdotool key "$1"
    poll 100 "! xwininfo -id $id >/dev/null 2>&1" || fail "the question did not go on '$1'"
}

# Whether a process of the group is left (the interpreter leads the group the tool runs in).
group_alive() { pgrep -g "$1" >/dev/null; }

# A close while the preview is open: the run goes ahead once, is reported, then the program ends,
# however the report is closed (here with Escape).
stand_in 'exit 0'
start_and_fill </dev/null
click_control Button1
wait_window '^x$' >/dev/null || fail "no preview"
close_main_window
answer_box x "$LINE"
report=$(wait_window '^ok$') || fail "no report"
[ "$(box_text "$report")" = finished ] || fail "the report says '$(box_text "$report")'"
xdotool mousemove --window "$report" 4 4 click 1 key Escape
expect_ended_with_0 "after a close during the preview"
[ "$(runs "$EXO")" -eq 1 ] || fail "the tool ran $(runs "$EXO") times"

# A tool that would run for an hour, with a child of its own: No keeps it running; Yes ends it
# all, the report skipped, and the program with status 0.
# shellcheck disable=SC2016 # the stand-in expands these itself
stand_in 'ps -o pgid= -p $$ | tr -d " " >"$0.group"; sleep 3600 & sleep 3600'
rm -f "$EXO.group"
start_and_fill </dev/null
click_control Button1
answer_box x "$LINE"
poll 100 "[ -s '$EXO.group' ]" || fail "the tool did not start"
group=$(cat "$EXO.group")
close_main_window
answer_question n
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended on No"
group_alive "$group" || fail "the tool ended on No"
close_main_window
answer_question y
expect_ended_with_0 "after Yes"
poll 60 "! group_alive $group" || fail "a process of the tool is left: $(pgrep -g "$group" -a)"
[ "$(count_windows '^ok$')" -eq 0 ] || fail "the report showed after Yes"

# A tool that reads its standard input ends at once even when the program's input is a pipe
# that stays open.
mkfifo "$WORK/input"
exec 5<>"$WORK/input"
stand_in 'cat >/dev/null'
start_and_fill <&5
click_control Button1
answer_box x "$LINE"
answer_box ok "finished"
close_program
exec 5>&-
echo "PASS [$E2E_NAME]"
