#!/bin/bash
# The cruncher page as a person uses it: what the launcher receives, and what the user is told.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"

# An empty output field: the "Error" box, and nothing runs.
type_into Edit2 "game.prg"
click_control Button1
answer_box Error "check Executable path or input file(s) or output file "
[ ! -f "$EXO.args" ] || fail "the launcher ran although a field was empty"

# The page as it opens, with typed names: preview, run, "finished".
type_into Edit3 "out.prg"
shot filled
click_control Button1
answer_box x "$EXO -ssys -oout.prg game.prg"
answer_box ok "finished"
expect_args "$EXO" -ssys -oout.prg game.prg

# A hex address typed as Commodore users write it: the preview shows it quoted for the shell,
# and the tool receives exactly what was typed.
# shellcheck disable=SC2016 # the dollar is typed, not expanded
type_into Edit4 '$1001'
shot dollar-value
click_control Button1
answer_box x "$EXO -s'\$1001' -oout.prg game.prg"
answer_box ok "finished"
# shellcheck disable=SC2016 # the dollar is what the tool must receive
expect_args "$EXO" '-s$1001' -oout.prg game.prg
type_into Edit4 sys

# Every box ticked: each option in its fixed order, values glued to their flags.
for box in l noeffect r c16 m p; do click_control "$box"; done
shot all-ticked
click_control Button1
answer_box x "$EXO -ssys -n  -4  -r  -lauto -m1024 -p5 -oout.prg game.prg"
answer_box ok "finished"
expect_args "$EXO" -ssys -n -4 -r -lauto -m1024 -p5 -oout.prg game.prg

# The preview leaves the window usable: a second click starts a further run inside the first.
# The "finished" notice does not: a click on the window while it is open starts nothing.
line="$EXO -ssys -n  -4  -r  -lauto -m1024 -p5 -oout.prg game.prg"
before=$(runs "$EXO")
click_control Button1
wait_window '^x$' >/dev/null || fail "no preview"
click_control Button1
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll 100 '[ "$(count_windows "^x$")" -eq 2 ]' || fail "the window took no click behind the preview"
answer_box x "$line"  # the inner run's preview, on top
wait_window '^ok$' >/dev/null || fail "no notice after the inner run"
click_control Button1
# shellcheck disable=SC2016 # stays_false evaluates the condition itself
stays_false 500 '[ "$(count_windows "^x$")" -ne 1 ]' || fail "a click behind the modal notice started a run"
answer_box ok "finished"
answer_box x "$line"  # the outer run goes on
answer_box ok "finished"
[ "$(runs "$EXO")" -eq $((before + 2)) ] || fail "expected two more runs, saw $(runs "$EXO")"

# A tool that fails: the error box with its status, and no "finished".
echo 3 >"$EXO.status"
click_control Button1
answer_box x "$EXO -ssys -n  -4  -r  -lauto -m1024 -p5 -oout.prg game.prg"
id=$(wait_window '^Error$') || fail "no error box for a failing tool"
[ "$(box_text "$id")" = "The command failed with exit status 3." ] || fail "error text: $(box_text "$id")"
shot failed-run "$id"
window_gone '^ok$' || fail "'finished' shown for a failed run"
answer_box Error "The command failed with exit status 3."
close_program
echo "PASS [$E2E_NAME]"
