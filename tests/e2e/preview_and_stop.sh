#!/bin/bash
# The way back and the way out: the preview's Cancel, Escape and close button run nothing, and
# its OK (Return) runs; an output that exists is named in the preview with its size and time.
# During a run, Escape in the window and the page's run button (captioned Stop meanwhile) ask
# whether to stop the tool: No lets it run on, Yes ends its whole process tree, the window stays
# and the report says that the output may be incomplete.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"
readonly QUESTION="Stop the tool?"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

# Opens the preview of the cruncher page and gives it the keyboard; prints its id.
open_preview() {
    local id
    click_control Button1
    id=$(wait_window '^x$') || fail "no preview"
    [ "$(box_text "$id")" = "$1" ] || fail "the preview says '$(box_text "$id")', expected '$1'"
    focus_box "$id" x
}

# The preview's second button, Cancel, clicked where it stands: the two buttons share the
# bottom row, centred.
click_cancel() {
    local width height
    width=$(xwininfo -id "$1" | awk '/Width:/{print $2}')
    height=$(xwininfo -id "$1" | awk '/Height:/{print $2}')
    xdotool mousemove --window "$1" $((width / 2 + 44)) $((height - 23)) click 1
}

expect_preview_gone_and_no_run() {
    poll 100 "window_gone '^x\$'" || fail "the preview stayed after $1"
    stays_false 500 "[ -f '$EXO.runs' ]" || fail "the tool ran after $1"
}

preview=$(open_preview "$LINE")
shot preview "$preview"
click_cancel "$preview"
expect_preview_gone_and_no_run Cancel
open_preview "$LINE" >/dev/null
xdotool key Escape
expect_preview_gone_and_no_run Escape
preview=$(open_preview "$LINE")
xdotool windowactivate --sync "$preview" key alt+F4
expect_preview_gone_and_no_run "the close button"

# An output that is there already: the preview says what will be replaced; Return runs.
head -c 46030 /dev/zero >"$WORK/out.prg"
touch -d "2026-12-18 10:44" "$WORK/out.prg"
# (The window property that publishes a box's text writes a line break as \n.)
open_preview "$LINE\\n\\nout.prg exists (46,030 bytes, 18 Dec 2026 10:44) and will be replaced." \
    >/dev/null
xdotool key Return
poll 100 "[ \"\$(runs '$EXO')\" -eq 1 ]" || fail "Return on the preview did not run the tool"
report=$(wait_window '^ok$') || fail "no report after the run"
focus_box "$report" ok >/dev/null
xdotool key Return

# A stand-in that runs for long with a child of its own, and writes its process group.
# shellcheck disable=SC2016 # the stand-in expands these itself
printf '#!/bin/sh\nps -o pgid= -p $$ | tr -d " " >"$0.group"\nsleep 60 & sleep 60\n' >"$EXO"
group_alive() { pgrep -g "$1" >/dev/null; }

# Starts the long run, and prints its process group once it runs.
start_long_run() {
    rm -f "$EXO.group" "$WORK/out.prg"
    click_control Button1
    answer_box x "$LINE"
    poll 100 "[ -s '$EXO.group' ]" || fail "the tool did not start"
    cat "$EXO.group"
}

# Answers the stop question with a key, Y or N.
answer_stop_question() {
    local id
    id=$(wait_window '^Corvinta$') || fail "no question after $2"
    [ "$(box_text "$id")" = "$QUESTION" ] || fail "the question says '$(box_text "$id")'"
    id=$(focus_box "$id" Corvinta)
    [ "$1" = y ] || shot stop-question "$id"
    xdotool key "$1"
    poll 100 "! xwininfo -id $id >/dev/null 2>&1" || fail "the question did not go on '$1'"
}

expect_stopped() {
    poll 100 "! group_alive $1" || fail "a process of the tool is left: $(pgrep -g "$1" -a)"
    answer_box Stopped "Stopped. out.prg may be incomplete."
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended with the tool"
    wait_window '^CorVinta$' >/dev/null || fail "the main window went with the tool"
}

group=$(start_long_run)
shot running
xdotool windowactivate --sync "$MAIN" key Escape
answer_stop_question n Escape
group_alive "$group" || fail "the tool ended on No"
xdotool windowactivate --sync "$MAIN" key Escape
answer_stop_question y Escape
expect_stopped "$group"

group=$(start_long_run)
click_control Button1
answer_stop_question y "a click on Stop"
expect_stopped "$group"

# The window is as usable as before: the next run starts from the same button. A close request
# while its preview is open waits for it; Cancel then ends the program at once, nothing run.
# shellcheck disable=SC2016 # the stand-in expands these itself
printf '#!/bin/sh\necho run >>"$0.runs"\ntouch out.prg\n' >"$EXO"
rm -f "$EXO.runs"
click_control Button1
preview=$(wait_window '^x$') || fail "no preview after a stopped run"
xdotool windowactivate --sync "$MAIN" key alt+F4
stays_false 500 "! kill -0 $PROGRAM_PID 2>/dev/null" || fail "the program did not wait for the preview"
xdotool windowactivate --sync "$preview" key Escape
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll 100 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "the program did not end after Cancel"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
[ ! -f "$EXO.runs" ] || fail "the tool ran after Cancel"
echo "PASS [$E2E_NAME]"
