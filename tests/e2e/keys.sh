#!/bin/bash
# Return and Escape as in a form of the classic class library: nothing in an edit field or a
# check box, nothing for Escape in the window; Return on the focused button presses it, as
# Space does.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"

# Typing goes on in the same field after Return and Escape: the focus did not move.
type_into Edit2 "game"
xdotool key Return Escape
xdotool type --delay 2 ".prg"
type_into Edit3 "out.prg"
# Tab leads to sys; Return and Escape leave it ticked and press nothing.
xdotool key Tab Return Escape
# shellcheck disable=SC2016 # stays_false evaluates the condition itself
stays_false 500 '[ "$(count_windows "^x$")" -ne 0 ]' || fail "Return on a check box pressed a button"
wait_window '^CorVinta$' >/dev/null || fail "Escape closed the window"
# Two more stops, Edit4 and Exomize: Return presses it.
xdotool key Tab Tab Return
answer_box x "$EXO -ssys -oout.prg game.prg"
answer_box ok "finished"
expect_args "$EXO" -ssys -oout.prg game.prg

# Space presses the focused button too.
click_control Edit4
xdotool key Tab space
answer_box x "$EXO -ssys -oout.prg game.prg"
answer_box ok "finished"
[ "$(runs "$EXO")" -eq 2 ] || fail "expected two runs, saw $(runs "$EXO")"
close_program
echo "PASS [$E2E_NAME]"
