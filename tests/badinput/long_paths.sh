#!/bin/bash
# Long paths in the file dialog. A path of 2,400 or 10,000 bytes pasted into its name field is
# held whole (the toolkit's completion, whose buffers cannot hold it, is left out) and taken as
# written on Return; the command's length limit then refuses it with its full length, which
# proves that nothing was cut. A folder whose path is longer than the dialog can hold is refused
# with a message, not cut, whether it is double-clicked in the list or named in the field.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
# The longest folder path the dialog holds, and the limit of a command line.
readonly DIALOG_PATH_LIMIT=2046 COMMAND_LIMIT=1023

# A path of exactly LENGTH bytes in the work folder: folders of 99-byte names, then a file name.
path_of_length() {
    local path="$WORK/" segment
    segment="$(head -c 99 /dev/zero | tr '\0' 'p')/"
    while [ $((${#path} + ${#segment} + 8)) -le "$1" ]; do path+=$segment; done
    path+=$(head -c $(($1 - ${#path})) /dev/zero | tr '\0' 'f')
    echo "$path"
}

open_dialog() {
    click_control br_out
    DIALOG=$(wait_window '^Open$') || fail "the file dialog did not open"
}

# Replaces the dialog's name field with TEXT through the clipboard, as a person pastes.
paste_name() {
    click_dialog "$DIALOG" name
    paste_over "$1"
    kill -0 "$PROGRAM_PID" 2>/dev/null || fail "corvinta ended when ${#1} bytes were pasted"
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"

# Pasted names of 2,400 and 10,000 bytes: whole in the field, whole in the command.
for length in 2400 10000; do
    name=$(path_of_length "$length")
    open_dialog
    paste_name "$name"
    xdotool key Return
    poll 100 "window_gone '^Open\$'" || fail "Return did not take the name of $length bytes"
    click_control Button1
    line="$EXO -ssys -o$name game.prg"
    answer_box Error "The command is ${#line} bytes long; the limit is $COMMAND_LIMIT. Nothing was run."
done
[ "$(runs "$EXO")" -eq 0 ] || fail "the launcher ran for a command that is too long"

# Nested folders: the outer one fits the dialog, the one inside it does not.
outer=$WORK/deep
while [ $((${#outer} + 100)) -le "$DIALOG_PATH_LIMIT" ]; do
    outer+=/$(head -c 99 /dev/zero | tr '\0' 'd')
done
inner=$outer/$(head -c 200 /dev/zero | tr '\0' 'i')
mkdir -p "$inner"
refusal="The path of this folder is ${#inner} bytes long; the file dialog can open folders of at most $DIALOG_PATH_LIMIT bytes."

open_dialog
paste_name "$outer"
picture "$DIALOG" outer-named
xdotool key Return
wait_redrawn "$DIALOG" outer-named
second_row=$(dialog_place "$DIALOG" row 2)
xdotool mousemove --window "$DIALOG" "${second_row% *}" "${second_row#* }" \
    click --repeat 2 --delay 80 1
box=$(wait_window '^Error$') || fail "no refusal for a double-clicked folder that is too long"
shot long-folder-box "$box"
answer_box Error "$refusal"
DIALOG=$(wait_window '^Open$') || fail "the refusal closed the file dialog"
shot long-folder-refused "$DIALOG"
paste_name "$inner"
xdotool key Return
answer_box Error "$refusal"
DIALOG=$(wait_window '^Open$') || fail "the refusal closed the file dialog"
click_dialog "$DIALOG" cancel
poll 100 "window_gone '^Open\$'" || fail "cancel did not close the dialog"
close_program
echo "PASS [$E2E_NAME]"
