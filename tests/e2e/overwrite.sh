#!/bin/bash
# The input picked in the file dialog, then "select out" and Return at once (the dialog offers
# the last name picked): the run is refused before the preview, the tool never runs and the
# input keeps its bytes. An output field of one space is a missing output.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
mkdir -p "$WORK/data"
input="$WORK/data/game.prg"
printf '\001\010a program of the user' >"$input"
cp "$input" "$WORK/original.prg"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"

click_control br_addf
dialog=$(wait_window '^Open$') || fail "the file dialog did not open for add input"
pick_only_file "$dialog" "$WORK/data"
click_control br_out
dialog=$(wait_window '^Open$') || fail "the file dialog did not open for select out"
place=$(dialog_place "$dialog" name)
xdotool mousemove --window "$dialog" "${place% *}" "${place#* }" key Return
poll 100 "window_gone '^Open\$'" || fail "Return did not close the file dialog"
shot output-is-input
click_control Button1
answer_box Error "The output file is also an input: $input. Nothing was run."
window_gone '^x$' || fail "a preview was shown"
[ ! -f "$EXO.runs" ] || fail "the tool ran"
cmp -s "$input" "$WORK/original.prg" || fail "the input changed"

# An output of one space with two inputs would make the first input the output.
type_into Edit2 "gameA.prg gameC.prg"
type_into Edit3 " "
click_control Button1
answer_box Error "check Executable path or input file(s) or output file "
[ ! -f "$EXO.runs" ] || fail "the tool ran with a blank output"
close_program
echo "PASS [$E2E_NAME]"
