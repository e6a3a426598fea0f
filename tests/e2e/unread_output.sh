#!/bin/bash
# An output that nobody reads never holds the program up: with its standard output a FIFO that
# no one reads, a tool that prints 1 MB runs through, the window repaints meanwhile, and the
# report comes.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"

# Held open for reading and writing, so that the program can open it, and never read.
mkfifo "$WORK/unread"
exec 6<>"$WORK/unread"
(cd "$WORK" && exec "$WORK/app/corvinta" >&6 2>>"$WORK/program.err") &
PROGRAM_PID=$!
MAIN=$(wait_window '^CorVinta$') || fail "the main window did not appear"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

# Where the preview stands on the screen, and what is drawn there once it has gone.
click_control Button1
preview=$(wait_window '^x$') || fail "no preview"
area=$(window_area "$preview")
answer_box x "$LINE"
answer_box ok "finished"
import -window root -crop "$area" "$WORK/before.png"

# 1 MB on standard output, then a pause in which the window must have repainted.
# shellcheck disable=SC2016 # the stand-in expands $0 itself
printf '#!/bin/sh\nhead -c 1048576 /dev/zero | tr "\\000" x\n: >"$0.printed"\ntouch out.prg\nsleep 3\n' >"$EXO"
click_control Button1
answer_box x "$LINE"
poll 200 "[ -f '$EXO.printed' ]" || fail "the tool could not print its 1 MB"
repainted() {
    import -window root -crop "$area" "$WORK/during.png"
    [ "$(compare -metric AE "$WORK/before.png" "$WORK/during.png" null: 2>&1)" = 0 ]
}
poll 40 repainted || fail "the preview's place was not drawn again during the run"
shot busy
answer_box ok "finished"
close_program
exec 6>&-
echo "PASS [$E2E_NAME]"
