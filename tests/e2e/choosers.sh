#!/bin/bash
# The file choosers as a person uses them: a name with a space, a quote and a dollar reaches the
# tool as one exact argument; a new output name is accepted; cancel changes nothing.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
mkdir -p "$WORK/data"
input="$WORK/data/a b'\$c.prg"
output="$WORK/data/new out.prg"
touch "$input"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"

# Pastes a full path into the open-file dialog's name field and confirms it with Return.
# (Typed letter by letter, the dialog completes names as it goes, which a paste avoids.)
choose() {
    local id
    id=$(wait_window '^Open$') || fail "the file dialog did not open"
    click_dialog "$id" name
    paste_over "$1"
    xdotool key Return
    poll 100 "window_gone '^Open\$'" || fail "the file dialog did not close"
}

click_control br_addf && choose "$input"  # add input
click_control br_addf && choose "$input"  # the same file again: listed twice
click_control br_out && choose "$output"  # select out: a file that does not exist yet
shot chosen

# Cancel leaves every field as it was and shows no message.
click_control br_addf
id=$(wait_window '^Open$') || fail "the file dialog did not open"
click_dialog "$id" cancel
poll 100 "window_gone '^Open\$'" || fail "cancel did not close the dialog"
window_gone '^File Error$' || fail "cancel showed a message"

click_control Button1
quoted_input="'$WORK/data/a b'\\''\$c.prg'"
answer_box x "$EXO -ssys -o'$output'  $quoted_input $quoted_input"
# The recorder writes an empty output, and the inputs are empty too.
answer_box ok "finished\n\n$output: 0 bytes from 0"
expect_args "$EXO" -ssys "-o$output" "$input" "$input"
close_program
echo "PASS [$E2E_NAME]"
