#!/bin/bash
# A run the user can follow: the tool's own words in the failure box and on the program's own
# output, large output passed on whole, a background child not waited for, and a window that
# repaints, takes no input and asks about a close request while a tool runs.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
LINE="$EXO -ssys -oout.prg game.prg"

# Puts a stand-in tool in the launcher's place; it counts its runs as the recorder does, and
# writes its output first, as a tool that succeeds does.
stand_in() {
    # shellcheck disable=SC2016 # $0 is the stand-in's own, expanded when it runs
    printf '#!/bin/sh\necho run >>"$0.runs"\ntouch out.prg\n%s\n' "$1" >"$EXO"
    chmod 755 "$EXO"
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

# The cruncher's reason for failing, on standard error: under the status line, after a blank
# line (xprop writes a line end as \n), and on the program's own standard error as well.
stand_in 'echo "error: cant find sys address." >&2; exit 255'
click_control Button1
# Where the preview stands on the screen; every preview of this line stands there.
preview=$(wait_window '^x$') || fail "no preview"
area=$(window_area "$preview")
answer_box x "$LINE"
answer_box Error 'The command failed with exit status 255.\n\nerror: cant find sys address.'
grep -qx "error: cant find sys address." "$WORK/program.err" ||
    fail "the tool's words did not reach the program's standard error"

# 5 MB of every byte value: "finished", and the program's standard output holds them exactly.
head -c 5242880 /dev/urandom >"$WORK/big"
stand_in "cat '$WORK/big'"
: >"$WORK/program.out"
click_control Button1
answer_box x "$LINE"
answer_box ok "finished"
cmp -s "$WORK/big" "$WORK/program.out" || fail "the 5 MB did not reach standard output whole"

# A background child keeps the pipes open; the run ends with the interpreter all the same.
stand_in "sleep 30 & echo \$! >'$WORK/sleeper'; exit 0"
click_control Button1
answer_box x "$LINE"
answer_box ok "finished"
kill "$(cat "$WORK/sleeper")" 2>/dev/null || fail "the background child was not running any more"

# No descriptor of the program's reaches the tool: not the display connection, not the process
# descriptor, not the reading ends of its own pipes. The tool ignores the signals that the
# program ignored before the run, as system() hands them on, and no more: not the SIGPIPE that
# the program ignores while it waits, nor the SIGINT and SIGQUIT that it catches meanwhile.
# Nothing is left unreaped afterwards.
# shellcheck disable=SC2016 # the stand-in expands these itself
stand_in 'out=$(readlink /proc/$$/fd/1) err=$(readlink /proc/$$/fd/2) leaked=""
for f in /proc/$$/fd/*; do
    [ "${f##*/}" -gt 2 ] || continue
    case $(readlink "$f") in socket:* | anon_inode:* | "$out" | "$err") leaked="$leaked ${f##*/}" ;; esac
done
echo "$leaked" >"$0.leaked"
grep SigIgn /proc/$$/status >"$0.ignored"'
# Of a process status file's ignored signals, SIGINT, SIGQUIT and SIGPIPE (bits 1, 2 and 12).
run_signals_ignored() { echo $((16#$(awk '/SigIgn/{print $2}' "$1") & 0x1006)); }
ignored_before=$(run_signals_ignored "/proc/$PROGRAM_PID/status")
click_control Button1
answer_box x "$LINE"
answer_box ok "finished"
[ -f "$EXO.leaked" ] || fail "the listing tool did not run"
[ "$(cat "$EXO.leaked")" = "" ] || fail "descriptors reached the tool: $(cat "$EXO.leaked")"
[ "$(run_signals_ignored "$EXO.ignored")" = "$ignored_before" ] ||
    fail "the tool ignores other signals ($(cat "$EXO.ignored")) than the program did ($ignored_before)"
[ "$(run_signals_ignored "/proc/$PROGRAM_PID/status")" = "$ignored_before" ] ||
    fail "the program still ignores the signals it ignored during the run"
pgrep --parent "$PROGRAM_PID" -r Z >/dev/null && fail "a finished interpreter was left unreaped"

# A tool that takes 3 s. Where the preview stood, the window is drawn again as before it, and
# a click on "Exomize" meanwhile starts nothing, now or later.
# shellcheck disable=SC2016 # the stand-in expands $0 itself
stand_in 'sleep 3; : >"$0.done"'
import -window root -crop "$area" "$WORK/before.png"
before=$(runs "$EXO")
click_control Button1
answer_box x "$LINE"
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll "$PATIENCE" '[ "$(runs "$EXO")" -gt "$before" ]' || fail "the tool did not start"
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll "$PATIENCE" 'import -window root -crop "$area" "$WORK/during.png" &&
    [ "$(compare -metric AE "$WORK/before.png" "$WORK/during.png" null: 2>&1)" = 0 ]' ||
    fail "the preview's place is not drawn again during the run"
[ ! -f "$EXO.done" ] || fail "the preview's place was drawn again only after the run"
shot busy
click_control Button1
answer_box ok "finished"
# shellcheck disable=SC2016 # stays_false evaluates the condition itself
stays_false 500 '[ "$(count_windows "^x$")" -ne 0 ]' ||
    fail "a click during the run started a further run"
[ "$(runs "$EXO")" -eq $((before + 1)) ] || fail "expected one run, saw $(($(runs "$EXO") - before))"

# A close request during the run asks whether to stop the tool; the tool ends meanwhile: the
# question goes away, the report still comes, and after its OK the program ends with status 0.
before=$(runs "$EXO")
click_control Button1
answer_box x "$LINE"
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll "$PATIENCE" '[ "$(runs "$EXO")" -gt "$before" ]' || fail "the tool did not start"
xdotool mousemove --window "$MAIN" 200 200 key alt+F4
wait_window '^Corvinta$' >/dev/null || fail "no question after the close request"
kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended during the run"
answer_box ok "finished"
[ "$(count_windows '^Corvinta$')" -eq 0 ] || fail "the question stayed after the tool had ended"
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll 100 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "the close request was not honoured"
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
[ "$status" -eq 0 ] || fail "the program ended with status $status"
echo "PASS [$E2E_NAME]"
