#!/bin/bash
# The input picked in the file dialog, then "select out" and Return at once (the dialog offers
# the last name picked): the run is refused before the preview, the tool never runs and the
# input keeps its bytes. An output field of one space is a missing output. Then the names that
# the tools read otherwise than they look, on every page: an input with @address whose output is
# the file, a name with a comma in both fields, the BASIC tool's output that is its next input,
# and an assignment before the tool: each refused, nothing run, every input as it was.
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

# The inputs of the next steps stand in the folder the program runs in; copies keep their bytes.
mkdir -p "$WORK/bin" "$WORK/kept"
write_recorder "$WORK/bin/exomizer"
printf '\001\010in' >"$WORK/in.prg"
printf '\001\010comma' >"$WORK/v,1.prg"
printf '\001\010made earlier' >"$WORK/in.prg.out.prg"
cp "$WORK/in.prg" "$WORK/v,1.prg" "$WORK/in.prg.out.prg" "$WORK/kept/"

# Presses BUTTON and expects the refusal that names OUTPUT, with no preview.
refused() { # BUTTON OUTPUT
    click_control "$1"
    answer_box Error "The output file is also an input: $2. Nothing was run."
    window_gone '^x$' || fail "a preview was shown for output $2"
}

type_into Edit2 "in.prg@0x0801"
type_into Edit3 in.prg
refused Button1 in.prg
type_into Edit2 "v,1.prg"
type_into Edit3 "v,1.prg"
refused Button1 "v,1.prg"

show_tab "$TAB_CRUNCHER2"
type_into Edit11 "$WORK/bin/exomizer"
type_into Edit12 "in.prg@0x0801"
type_into Edit13 in.prg
for mode in mem level sfx; do
    click_control "$mode"
    refused Button4 in.prg
done
type_into Edit12 "v,1.prg"
type_into Edit13 "v,1.prg"
refused Button4 "v,1.prg"
type_into Edit11 "X=1 $WORK/bin/exomizer"
type_into Edit12 in.prg
type_into Edit13 in.prg
refused Button4 in.prg

show_tab "$TAB_BASIC"
type_into Edit10 "in.prg in.prg.out.prg"
refused basic_exomize in.prg.out.prg

for tool in "$EXO" "$WORK/app/exob.bat" "$WORK/bin/exomizer"; do
    [ ! -f "$tool.runs" ] || fail "$tool ran"
done
for input in in.prg "v,1.prg" in.prg.out.prg; do
    cmp -s "$WORK/$input" "$WORK/kept/$input" || fail "$input changed"
done
close_program
echo "PASS [$E2E_NAME]"
