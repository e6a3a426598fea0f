#!/bin/bash
# A hex address typed as Commodore users write it, $1001, into the sys value field: the preview
# shows it quoted for the shell, and the tool receives exactly what was typed.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"

type_into Edit2 "game.prg"
type_into Edit3 "out.prg"
# shellcheck disable=SC2016 # the dollar is typed, not expanded
type_into Edit4 '$1001'
shot dollar-value
click_control Button1
answer_box x "$EXO -s'\$1001' -oout.prg game.prg"
answer_box ok "finished"
# shellcheck disable=SC2016 # the dollar is what the tool must receive
expect_args "$EXO" '-s$1001' -oout.prg game.prg
close_program
echo "PASS [$E2E_NAME]"
