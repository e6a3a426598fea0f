#!/bin/bash
# The BASIC page as a person uses it: what the launcher receives, and what the user is told,
# down to an output of two that the tool did not write.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXOB="$WORK/app/exob.bat"
start_program "$WORK/app/corvinta"
show_tab "$TAB_BASIC"

# No input file: the "Error" box, and nothing runs.
click_control basic_exomize
answer_box Error "check Executable path or input file(s) "
[ ! -f "$EXOB.args" ] || fail "the launcher ran although the input field was empty"

# The page as it opens, with a typed input name.
type_into Edit10 "prog.prg"
click_control basic_exomize
answer_box x "$EXOB prog.prg"
answer_box ok "finished"
expect_args "$EXOB" prog.prg

# Every box ticked, in the page's staircase: b_n, b_nn, b_p, b_t, b_t4, b_c, b_r.
for box in b_n b_nn b_p b_t b_t4 b_c b_r; do click_control "$box"; done
shot all-ticked
click_control basic_exomize
answer_box x "$EXOB -n10,10 -N  -p  -t  -r -4 -c prog.prg"
answer_box ok "finished"
expect_args "$EXOB" -n10,10 -N -p -t -r -4 -c prog.prg

# A tool that fails: the error box with its status, and no "finished".
echo 3 >"$EXOB.status"
click_control basic_exomize
answer_box x "$EXOB -n10,10 -N  -p  -t  -r -4 -c prog.prg"
answer_box Error "The command failed with exit status 3."
window_gone '^ok$' || fail "'finished' shown for a failed run"

# Two inputs, and the launcher writes the last one's output only: an error names the other.
rm "$EXOB.status"
type_into Edit10 "prog.prg next.prg"
click_control basic_exomize
answer_box x "$EXOB -n10,10 -N  -p  -t  -r -4 -c prog.prg next.prg"
answer_box Error "The tool ended with status 0 but wrote no output file: prog.prg.out.prg."
window_gone '^ok$' || fail "'finished' shown although an output was not written"
close_program
echo "PASS [$E2E_NAME]"
