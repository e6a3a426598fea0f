#!/bin/bash
# No helper of a tool outlives it by leaving its process group: a tool tree whose helpers start
# sessions of their own (setsid), one orphaned at once and some that ignore SIGTERM, is ended
# whole by Yes to the close question and by SIGTERM to the program. A helper still running when
# a run ends normally runs on, and is collected when it ends: no zombie is left.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
PIDS="$EXO.pids"
LINE="$EXO -ssys -oout.prg game.prg"
readonly QUESTION="A tool is still running. Stop it and close corvinta?"
readonly TREE_SIZE=6 # the tool and the five helpers below, each noting its process id

# A tool that never ends, with helpers that leave its group in every way a build script might.
# shellcheck disable=SC2016 # the stand-in expands these itself
cat >"$EXO" <<'TOOL'
#!/bin/sh
pids="$0.pids"
echo $$ >>"$pids"
setsid sh -c 'echo $$ >>"$1"; exec sleep 3600' helper "$pids" </dev/null >/dev/null 2>&1 &
setsid sh -c 'sleep 3600 & echo $! >>"$1"; echo $$ >>"$1"; wait' helper "$pids" </dev/null >/dev/null 2>&1 &
setsid sh -c 'trap "" TERM HUP; echo $$ >>"$1"; exec sleep 3600' helper "$pids" </dev/null >/dev/null 2>&1 &
(setsid sh -c 'echo $$ >>"$1"; exec sleep 3600' helper "$pids" </dev/null >/dev/null 2>&1 &)
wait
TOOL
chmod 755 "$EXO"

# How many of the noted processes are still there, zombies included.
left() { ps -o pid= -p "$(paste -sd, "$PIDS")" | wc -l; }

start_tool_tree() {
    rm -f "$PIDS"
    exomize_game_on_cruncher_page "$LINE"
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 100 '[ "$(wc -l <"$PIDS" 2>/dev/null)" -eq '"$TREE_SIZE"' ]' || fail "the tool tree did not start"
    [ "$(left)" -eq "$TREE_SIZE" ] || fail "only $(left) of the tool tree run"
    echo "$1: $(left) processes of the tool tree before"
}

# Within 5 s the program has ended with the status expected, and nothing of the tree is left
# (the helpers that ignore SIGTERM get SIGKILL after 2 s).
expect_tree_gone() { # WHAT EXPECTED_STATUS
    local status=0
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 100 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "$1: the program did not end"
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=""
    [ "$status" -eq "$2" ] || fail "$1: the program ended with status $status, not $2"
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 20 '[ "$(left)" -eq 0 ]' || fail "$1: left running: $(ps -o pid,ppid,sid,stat,args -p "$(paste -sd, "$PIDS")")"
    echo "$1: $(left) processes of the tool tree after"
}

start_tool_tree "Yes"
xdotool windowactivate --sync "$MAIN" key alt+F4
id=$(wait_window '^Corvinta$') || fail "no question after the close request"
[ "$(box_text "$id")" = "$QUESTION" ] || fail "the question says '$(box_text "$id")'"
id=$(focus_box "$id" Corvinta)
xdotool key y
expect_tree_gone "Yes" 0

start_tool_tree "SIGTERM"
kill -s TERM "$PROGRAM_PID"
expect_tree_gone "SIGTERM" $((128 + $(kill -l TERM)))

# A run that ends while a helper of its own session runs on: the helper is left running, as a
# background child of system() is, and once it ends it is collected.
# shellcheck disable=SC2016 # the stand-in expands these itself
cat >"$EXO" <<'TOOL'
#!/bin/sh
setsid sh -c 'echo $$ >"$1"; while [ ! -e "$1.go" ]; do sleep 0.1; done' helper "$0.helper" </dev/null >/dev/null 2>&1 &
while [ ! -s "$0.helper" ]; do sleep 0.1; done
TOOL
exomize_game_on_cruncher_page "$LINE"
report=$(wait_window '^(ok|Error)$') || fail "no report after the run"
focus_box "$report" "$(xdotool getwindowname "$report")" >/dev/null
xdotool key Return
helper=$(cat "$EXO.helper")
[ "$(ps -o ppid= -p "$helper" | tr -d ' ')" = "$PROGRAM_PID" ] ||
    fail "the helper was not adopted by the program: $(ps -o pid,ppid,stat,args -p "$helper")"
touch "$EXO.helper.go"
poll 100 "! ps -p $helper >/dev/null" || fail "the ended helper was not collected: $(ps -o pid,ppid,stat,args -p "$helper")"
close_program
echo "PASS [$E2E_NAME]"
