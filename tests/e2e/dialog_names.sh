#!/bin/bash
# Names given to the file dialog as a person gives them: typed letter by letter at xdotool's own
# speed, typed as a whole path, or pasted after moving to another folder. Each reaches the tool
# as written, in the folder the dialog shows; a name that does not exist yet is accepted.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
mkdir -p "$WORK/data" "$WORK/other"
touch "$WORK/data/game.prg"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"

# Opens "select out" and clears the dialog's name field, as a person selects it to type anew.
open_select_out() {
    click_control br_out
    DIALOG=$(wait_window '^Open$') || fail "the file dialog did not open"
    click_dialog "$DIALOG" name
    xdotool key --clearmodifiers ctrl+a
}

# Confirms the name with Return and checks the output name the tool gets.
confirm_and_expect_output() {
    xdotool key Return
    poll 100 "window_gone '^Open\$'" || fail "the file dialog did not close on Return"
    click_control Button1
    id=$(wait_window '^x$') || fail "no preview"
    answer_box x "$(box_text "$id")"
    answer_box ok "finished"
    expect_args "$EXO" -ssys "-o$1" game.prg
}

# Typed letter by letter: lands in the folder the dialog shows (the program's folder at first).
open_select_out
xdotool type -- "newout.prg"
shot typed-name "$DIALOG"
confirm_and_expect_output "$WORK/newout.prg"

# A whole path typed letter by letter is taken whole.
open_select_out
xdotool type -- "$WORK/data/typed out.prg"
confirm_and_expect_output "$WORK/data/typed out.prg"

# After moving to another folder in the dialog, a pasted relative name lands there.
open_select_out
paste_over "$WORK/other"
picture "$DIALOG" other-named
xdotool key Return
wait_redrawn "$DIALOG" other-named
paste_over "pasted\$x.prg"
confirm_and_expect_output "$WORK/other/pasted\$x.prg"
close_program
echo "PASS [$E2E_NAME]"
