#!/bin/bash
# Bad input in the fields, end to end: a pasted field of 100,000 characters, control characters,
# an option value with a line break, and a file name that is not UTF-8 picked in the dialog.
# Each row checks what the user is shown and that nothing ran beyond what the preview showed.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"

# What a message box says, byte for byte, also where the text is not UTF-8 (xprop would escape
# it): the property read as a list of byte values.
box_bytes() {
    local byte
    xprop -id "$1" -f _CORVINTA_MESSAGE 8c _CORVINTA_MESSAGE | sed 's/^[^=]*= //' | tr ',' '\n' |
        while read -r byte; do printf '%b' "\\0$(printf %o "$byte")"; done
}

# Replaces the text of the field NAME with TEXT through the clipboard, as a person pastes.
paste_into() {
    click_control "$1"
    paste_over "$2"
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
paste_into Edit3 "out.prg"

# 100,000 characters pasted: the line is refused with its length, and the launcher never runs.
long=$(head -c 100000 /dev/zero | tr '\0' 'a')
paste_into Edit2 "$long"
click_control Button1
line_start="$EXO -ssys -oout.prg "
length=$((${#line_start} + ${#long}))
answer_box Error "The command is $length bytes long; the limit is 1023. Nothing was run."
window_gone '^x$' || fail "a preview was shown for a line that is too long"
[ "$(runs "$EXO")" -eq 0 ] || fail "the launcher ran for a line that is too long"

# Control characters pasted: shown in the preview, and they reach the tool inside one argument.
controls=$'a\x01b\x1bc\x7fd'
paste_into Edit2 "$controls"
click_control Button1
id=$(wait_window '^x$') || fail "no preview for control characters"
[[ $(box_text "$id") == "$EXO -ssys -oout.prg a"* ]] || fail "preview: $(box_text "$id")"
answer_box x "$(box_text "$id")"
answer_box ok "finished"
expect_args "$EXO" -ssys -oout.prg "$controls"

# A line break pasted into an option value: the field keeps the first line only, as a one-line
# field does, so no second command can reach the shell.
marker="$WORK/second-line-ran"
paste_into Edit2 "game.prg"
paste_into Edit4 $'sys\ntouch '"$marker #"
click_control Button1
id=$(wait_window '^x$') || fail "no preview for a value with a line break"
shot line-break "$id"
answer_box x "$EXO -ssys -oout.prg game.prg"
answer_box ok "finished"
expect_args "$EXO" -ssys -oout.prg game.prg
[ ! -e "$marker" ] || fail "a pasted second line ran"
paste_into Edit4 "sys"

# A file name that is not UTF-8, picked from the dialog's list: the tool gets the bytes as they
# are on disk, quoted into one argument.
mkdir -p "$WORK/data"
latin1_name="$WORK/data/caf"$'\xe9'".prg"
touch "$latin1_name"
type_into Edit2 ""
click_control br_addf  # add input
dialog=$(wait_window '^Open$') || fail "the file dialog did not open"
pick_only_file "$dialog" "$WORK/data/"
rm -f "$WORK/out.prg" # an earlier run's output would add its line to the preview
click_control Button1
id=$(wait_window '^x$') || fail "no preview for a name that is not UTF-8"
[ "$(box_bytes "$id")" = "$EXO -ssys -oout.prg  '$latin1_name'" ] || fail "preview: $(box_text "$id")"
xdotool mousemove --window "$id" 4 4 click 1 key Return
# The recorder writes an empty output; the input is empty too.
answer_box ok 'finished\n\nout.prg: 0 bytes from 0'
expect_args "$EXO" -ssys -oout.prg "$latin1_name"
close_program
echo "PASS [$E2E_NAME]"
