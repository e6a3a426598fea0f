#!/bin/bash
# A field holds exactly what was pasted: text that is not valid UTF-8, from the clipboard
# (Ctrl+V) or the primary selection (a middle click), goes in byte for byte, with nothing from
# beyond it and no NUL; the preview's copy and the run get the same bytes.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
readonly PASTED=$'a\xff\xfeb'
# The value is quoted for the shell, which hands the tool the bytes unquoted.
# shellcheck disable=SC2034 # read by the condition that poll evaluates
LINE="$EXO -s'$PASTED' -oout.prg game.prg"

# Runs the page with the preview's text copied, and checks the copy and what ran.
run_and_check() { # HOW
    local preview
    click_control Button1
    preview=$(wait_window '^x$') || fail "$1: no preview"
    xdotool mousemove --window "$preview" 4 4 click 1 key ctrl+c
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll "$PATIENCE" 'xclip -o -selection clipboard | LC_ALL=C grep -qxF -- "$LINE"' ||
        fail "$1: the preview's copy holds: $(xclip -o -selection clipboard | od -c | head -20)"
    xdotool key Return
    answer_box ok "finished"
    expect_args "$EXO" "-s$PASTED" -oout.prg game.prg
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

click_control Edit4
paste_over "$PASTED"
run_and_check "Ctrl+V"

# The middle button pastes the primary selection where the pointer is: into the emptied field.
type_into Edit4 ""
printf '%s' "$PASTED" | xclip -verbose -loops 1 -selection primary >"$WORK/xclip.log" 2>&1 &
selection=$!
poll "$PATIENCE" "grep -q 'Waiting for a selection request' '$WORK/xclip.log'" ||
    fail "xclip did not take the primary selection"
centre=$(control_centre Edit4)
xdotool mousemove --window "$MAIN" "${centre% *}" "${centre#* }" click 2
poll "$PATIENCE" "! kill -0 $selection 2>/dev/null" || fail "the program did not take the selection"
run_and_check "middle click"
close_program
echo "PASS [$E2E_NAME]"
