#!/bin/bash
# One journey under valgrind memcheck: start, fill the cruncher page, run, close. Any invalid
# read or write, use of an uninitialised value, or leak of memory that corvinta allocated fails
# it; what the libraries beneath keep until exit is listed in the log, not counted.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

readonly VALGRIND_FAILED=99
readonly START_TRIES=600  # 30 s: the window takes seconds to appear under valgrind
LOG="$SHOTS_DIR/../memcheck.log"
SUPPRESSIONS="$(cd "$(dirname "$0")" && pwd)/valgrind.supp"
mkdir -p "$SHOTS_DIR"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
(cd "$WORK" && exec valgrind --tool=memcheck --error-exitcode="$VALGRIND_FAILED" \
    --leak-check=full --show-leak-kinds=definite,indirect,possible \
    --errors-for-leak-kinds=definite,indirect --track-origins=yes --num-callers=30 -s \
    --suppressions="$SUPPRESSIONS" --log-file="$LOG" \
    "$WORK/app/corvinta" 2>>"$WORK/program.err") &
PROGRAM_PID=$!
MAIN=$(wait_window '^CorVinta$' "$START_TRIES") || fail "the main window did not appear"

show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"
click_control c16
click_control Button1
answer_box x "$EXO -ssys -4  -oout.prg game.prg"
answer_box ok "finished"
expect_args "$EXO" -ssys -4 -oout.prg game.prg

xdotool mousemove --window "$MAIN" 200 200 key alt+F4
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
sed -n '/HEAP SUMMARY/,$p' "$LOG"
[ "$status" -ne "$VALGRIND_FAILED" ] || fail "memcheck found errors; see $LOG"
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS [$E2E_NAME]"
