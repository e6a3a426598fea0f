#!/bin/bash
# A reader that keeps up gets every byte: with the program's standard output piped into wc -c,
# a tool that prints 20 MB, then one that prints 200 MB, reach it whole (the program holds at
# most a bounded buffer, so the tool waits for the reader rather than losing its output, and
# its memory stays flat).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"
readonly SMALL=20971520 LARGE=209715200

mkfifo "$WORK/output"
wc -c <"$WORK/output" >"$WORK/count" &
COUNTER=$!
(cd "$WORK" && exec "$WORK/app/corvinta" >"$WORK/output" 2>>"$WORK/program.err") &
PROGRAM_PID=$!
MAIN=$(wait_window '^CorVinta$') || fail "the main window did not appear"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

for bytes in "$SMALL" "$LARGE"; do
    printf '#!/bin/sh\nhead -c %s /dev/zero\ntouch out.prg\n' "$bytes" >"$EXO"
    click_control Button1
    answer_box x "$LINE"
    answer_box ok "finished"
done
# What waits is bounded, so the program's memory stays flat whatever passes through it.
peak=$(awk '/^VmHWM/ { print $2 }' "/proc/$PROGRAM_PID/status")
echo "peak resident memory: $peak kB"
[ "$peak" -lt 65536 ] || fail "the program's memory grew to $peak kB"
close_program
wait "$COUNTER"
counted=$(tr -d ' ' <"$WORK/count")
echo "counted $counted of $((SMALL + LARGE)) bytes"
[ "$counted" -eq $((SMALL + LARGE)) ] || fail "wc -c counted $counted bytes, not $((SMALL + LARGE))"
echo "PASS [$E2E_NAME]"
