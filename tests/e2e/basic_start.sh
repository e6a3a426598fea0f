#!/bin/bash
# Programs read before the run on the 2.x page, with a stand-in exomizer on PATH: a C16 program
# crunched for the C64 is explained with both BASIC starts and nothing runs; the C16 target then
# runs it. A BASIC program without SYS is refused with the start sys and runs with basic.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin"
EXO="$WORK/bin/exomizer"
# Records the words of a crunch NUL-separated in exomizer.args, a line for every start in
# exomizer.runs, and writes the file named after -o, as the tool does.
cat >"$EXO" <<'SCRIPT'
#!/bin/sh
if [ "$1" != desfx ]; then
    : >"$0.args"
    for argument in "$@"; do printf '%s\0' "$argument" >>"$0.args"; done
fi
echo "$1" >>"$0.runs"
while [ $# -gt 1 ]; do
    [ "$1" = -o ] && printf 'crunched' >"$2"
    shift
done
exit 0
SCRIPT
chmod 755 "$EXO"
export PATH="$WORK/bin:$PATH"

# A C16 program at $1001: "10 SYS4109" and its code; a C64 BASIC program "10 PRINT" at $0801.
printf '\001\020\013\020\012\000\2364109\000\000\000\140' >"$WORK/mc.prg"
printf '\001\010\013\010\012\000\231"HI"\000\000\000' >"$WORK/hi.prg"

# Waits for the ok box, checks that it begins with "finished" and closes it with Return.
answer_finished() {
    local id text
    id=$(wait_window '^ok$') || fail "no ok box"
    id=$(focus_box "$id" ok)
    text=$(box_text "$id")
    [[ $text == finished* ]] || fail "the ok box says '$text'"
    xdotool key Return
    poll 100 "window_gone '^ok\$'" || fail "the ok box did not close"
}

# Presses Exomize and expects the Error box with these words, no preview and no run.
refused_with() { # WORDS
    click_control Button4
    answer_box Error "$1"
    window_gone '^x$' || fail "a preview was shown"
    [ "$(runs "$EXO")" = "$runs_before" ] || fail "the tool ran"
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER2"
runs_before=0
type_into Edit12 mc.prg
type_into Edit13 mc64.prg
refused_with "mc.prg loads at \$1001, where BASIC starts on the C16, the Plus/4 and the unexpanded VIC-20; on the C64 (target 64) BASIC starts at \$0801. Choose the target that fits, or give the address to jump to as the start. Nothing was run."
shot c16-program-for-the-c64

# The target that fits: the C16, chosen with the keys after the start field.
type_into Edit14 sys
xdotool key Tab Down
click_control Button4
answer_box x "exomizer sfx sys -t16 -o mc64.prg -- mc.prg"
answer_finished
expect_args "$EXO" sfx sys -t16 -o mc64.prg -- mc.prg

# A BASIC program without SYS, back on the C64: refused with sys, run with basic.
runs_before=$(runs "$EXO")
type_into Edit14 sys
xdotool key Tab Up
type_into Edit12 hi.prg
type_into Edit13 hi-sfx.prg
refused_with "hi.prg has no SYS line at the start of its BASIC text; choose start \`basic\` to run it as a BASIC program, or give the address to jump to. Nothing was run."
type_into Edit14 basic
click_control Button4
answer_box x "exomizer sfx basic -t64 -o hi-sfx.prg -- hi.prg"
answer_finished
expect_args "$EXO" sfx basic -t64 -o hi-sfx.prg -- hi.prg
close_program
echo "PASS [$E2E_NAME]"
