#!/bin/bash
# The folder that the 2.x page's check decrunches into goes on every way out: after the check,
# when the program is closed with Yes while the check's decrunch runs, and when it gets SIGTERM,
# SIGHUP or SIGINT then. An empty TMPDIR means the system's default (/tmp). A stand-in exomizer
# on PATH copies its input to its output as a crunch; its desfx writes the input back, and first
# waits while NAME.hold exists.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin" "$WORK/tmp"
EXO="$WORK/bin/exomizer"
cat >"$EXO" <<'SCRIPT'
#!/bin/sh
mode=$1 out="" previous=""
for argument in "$@"; do
    [ "$previous" = -o ] && out=$argument
    previous=$argument
done
if [ "$mode" = desfx ]; then
    echo "$out" >"$0.unpacked"
    while [ -f "$0.hold" ]; do sleep 0.05; done
fi
cp "$previous" "$out"
SCRIPT
chmod 755 "$EXO"
export PATH="$WORK/bin:$PATH"
printf '\001\010\013\010\012\000\236\062\060\066\061\000\000\000\251\000\215\040\320\140abcdefgh' \
    >"$WORK/mc64.prg"
LINE="exomizer sfx sys -t64 -o out.prg -- mc64.prg"
VERIFIED='finished\n\nout.prg: 28 bytes from 28 (100%)\nverified: decrunches to mc64.prg byte for byte'

# Starts the program and fills the 2.x page.
start_filled() {
    start_program "$WORK/app/corvinta"
    show_tab "$TAB_CRUNCHER2"
    type_into Edit12 mc64.prg
    type_into Edit13 out.prg
}

# Runs the page with the stand-in's desfx held, and prints the folder it decrunches into.
run_into_held_check() {
    rm -f "$EXO.unpacked"
    touch "$EXO.hold"
    click_control Button4
    answer_box x "$LINE"
    poll "$PATIENCE" "[ -s '$EXO.unpacked' ]" || fail "the check did not start"
    dirname "$(cat "$EXO.unpacked")"
}

# An empty TMPDIR: the folder stands in /tmp, and goes after the check.
export TMPDIR=
start_filled
folder=$(run_into_held_check)
case $folder in /tmp/corvinta-*) ;; *) fail "the check's folder is $folder, not in /tmp" ;; esac
[ "$(stat -c %a "$folder")" = 700 ] || fail "the folder has mode $(stat -c %a "$folder")"
rm "$EXO.hold"
answer_box ok "$VERIFIED"
[ ! -e "$folder" ] || fail "$folder was left after the check"
close_program

# Closed with Yes while the check runs.
export TMPDIR="$WORK/tmp"
start_filled
folder=$(run_into_held_check)
[ "$(dirname "$folder")" = "$WORK/tmp" ] || fail "the check's folder is $folder"
xdotool key alt+F4
id=$(wait_window '^Corvinta$') || fail "no question after the close request"
focus_box "$id" Corvinta >/dev/null
xdotool key y
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll 100 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "the program did not end on Yes"
PROGRAM_PID=""
[ -z "$(ls -A "$WORK/tmp")" ] || fail "left after Yes: $(ls -A "$WORK/tmp")"

# Ended by a signal while the check runs.
for signal in TERM HUP INT; do
    start_filled
    run_into_held_check >/dev/null
    kill -s "$signal" "$PROGRAM_PID"
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 100 '! kill -0 "$PROGRAM_PID" 2>/dev/null' || fail "the program did not end on SIG$signal"
    PROGRAM_PID=""
    [ -z "$(ls -A "$WORK/tmp")" ] || fail "left after SIG$signal: $(ls -A "$WORK/tmp")"
done
rm -f "$EXO.hold"
echo "PASS [$E2E_NAME]"
