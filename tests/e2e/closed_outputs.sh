#!/bin/bash
# Started with its standard output or error closed (corvinta >&-, corvinta 2>&-), the program
# keeps those descriptors for the null device: a tool that writes on both runs to the "finished"
# box, the window keeps working, and nothing the tool wrote reaches the display's connection
# (which would have taken the closed descriptor).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"
# shellcheck disable=SC2016 # the stand-in expands $0 itself
printf '#!/bin/sh\nfor i in 1 2 3 4 5 6 7 8; do echo "the tool speaks $i"; echo "the tool warns $i" >&2; done\ntouch out.prg\necho ran >>"$0.runs"\n' >"$EXO"

for closing in '>&-' '2>&-' '>&- 2>&-'; do
    (cd "$WORK" && eval "exec \"\$WORK/app/corvinta\" $closing") &
    PROGRAM_PID=$!
    MAIN=$(wait_window '^CorVinta$') || fail "the main window did not appear ($closing)"
    show_tab "$TAB_CRUNCHER"
    type_into Edit2 "game.prg"
    type_into Edit3 "out.prg"
    click_control Button1
    answer_box x "$LINE"
    answer_box ok "finished"
    # The window still answers as before: a second run.
    click_control Button1
    answer_box x "$LINE"
    answer_box ok "finished"
    close_program
done
[ "$(runs "$EXO")" = 6 ] || fail "the tool ran $(runs "$EXO") times, not 6"
echo "PASS [$E2E_NAME]"
