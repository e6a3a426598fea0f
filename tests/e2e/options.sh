#!/bin/bash
# --help and --version as a packager's tools and a person in a terminal use them: answered on
# standard output with status 0, with or without a display, and never a window; any other
# argument changes nothing.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
program="$WORK/app/corvinta"

# Runs the program with these arguments, bounded in time; fills OUT, ERR and STATUS.
run_program() {
    STATUS=0
    timeout 10 "$@" >"$WORK/out" 2>"$WORK/err" || STATUS=$?
    OUT=$(cat "$WORK/out")
    ERR=$(cat "$WORK/err")
}

# Without a display: each option prints its first line as expected, and nothing on stderr.
for case in '--help=^Usage: corvinta \[--help \| --version\]$' '--version=^corvinta [0-9]+\.[0-9]+$'; do
    option=${case%%=*} first=${case#*=}
    run_program env -u DISPLAY "$program" "$option"
    [ "$STATUS" -eq 0 ] || fail "$option without a display ended with status $STATUS"
    [[ ${OUT%%$'\n'*} =~ $first ]] || fail "$option printed: $OUT"
    [ -z "$ERR" ] || fail "$option wrote to standard error: $ERR"
done

# An unknown argument is ignored: without a display the program says why it cannot start.
run_program env -u DISPLAY "$program" --frobnicate game.prg
[ "$STATUS" -eq 0 ] || fail "an unknown argument ended with status $STATUS"
[ -z "$OUT" ] || fail "an unknown argument printed: $OUT"
[[ $ERR == *"Cannot open the X display"* ]] || fail "without a display it said: $ERR"

# On a display --version still only prints: it ends by itself and no window ever appears.
xprop -root -spy _NET_CLIENT_LIST >"$WORK/clients" 2>/dev/null &
spy=$!
# The spy prints the list as it stands first: from then on it sees every change.
poll "$PATIENCE" "[ -s '$WORK/clients' ]" || fail "xprop did not start watching"
run_program "$program" --version
# shellcheck disable=SC2016 # stays_false evaluates the condition itself
stays_false 500 '[ "$(sort -u "$WORK/clients" | wc -l)" -gt 1 ]' ||
    fail "a window appeared: $(cat "$WORK/clients")"
kill "$spy"
[ "$STATUS" -eq 0 ] || fail "--version on a display ended with status $STATUS"
[[ $OUT == "corvinta "* ]] || fail "--version on a display printed: $OUT"
window_gone '^CorVinta$' || fail "--version left a window"

# On a display an unknown argument opens the window as usual.
(cd "$WORK" && exec "$program" --frobnicate 2>>"$WORK/program.err") &
PROGRAM_PID=$!
MAIN=$(wait_window '^CorVinta$') || fail "with an unknown argument the window did not appear"
close_program
echo "PASS [$E2E_NAME]"
