#!/bin/bash
# After a run: a status of 0 without an output is an error; the 2.x page's result is decrunched
# again by the same tool and compared with its input; the tool's latest line stands in the note
# line while it runs. A stand-in exomizer on PATH copies its input to its output, as a crunch
# that desfx undoes; its desfx writes the input back, changes a byte, or fails, as told.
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
echo "$*" >>"$0.runs"
if [ "$mode" = desfx ]; then
    case "$(cat "$0.desfx" 2>/dev/null)" in
    fail)
        echo 'unimplemented opcode $A3 @ $2014' >&2
        exit 1
        ;;
    change)
        cp "$previous" "$out"
        printf X | dd of="$out" bs=1 seek=20 conv=notrunc 2>/dev/null
        ;;
    *) cp "$previous" "$out" ;;
    esac
    echo ' Decrunch took 0.174540 Mcycles, speed was 14.71 kB/Mc (67.99 c/B).'
    exit 0
fi
if [ -f "$0.usage" ]; then
    echo 'error, invalid option "-P" with argument "0"' >&2
    echo 'usage: exomizer level|mem|sfx|raw|desfx [option]... infile[,<address>]...'
    exit 0
fi
if [ -f "$0.slow" ]; then
    printf ' pass 1: optimizing .'
    until [ -f "$0.go" ]; do sleep 0.05; done
    printf '.\n'
fi
cp "$previous" "$out"
SCRIPT
chmod 755 "$EXO"
export PATH="$WORK/bin:$PATH" TMPDIR="$WORK/tmp"
# A C64 program: a load address, then 26 bytes at $0801.
printf '\001\010\013\010\012\000\236\062\060\066\061\000\000\000\251\000\215\040\320\140abcdefgh' \
    >"$WORK/mc64.prg"

# A picture of the note line under the pages, as NAME.png.
note_picture() { import -window "$MAIN" -crop 300x13+8+368 +repage "$WORK/$1.png" 2>/dev/null; }

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER2"
type_into Edit12 mc64.prg
type_into Edit13 out.prg
wait_still "$MAIN"
note_picture note

# A slow crunch: its line being written appears in the note line, which comes back afterwards.
touch "$EXO.slow"
click_control Button4
answer_box x "exomizer sfx sys -t64 -o out.prg -- mc64.prg"
poll "$PATIENCE" "note_picture progress && ! alike progress note" ||
    fail "the tool's line did not appear in the note line"
shot progress
touch "$EXO.go"
answer_box ok 'finished\n\nout.prg: 28 bytes from 28 (100%)\nverified: decrunches to mc64.prg byte for byte in 0.17 million cycles (about 0.17 s at 1 MHz)'
poll "$PATIENCE" "note_picture after && alike after note" || fail "the note line did not return"
rm "$EXO.slow"
grep -q "^desfx -o $WORK/tmp/corvinta-[0-9A-Za-z]*/unpacked.prg -- out.prg\$" "$EXO.runs" ||
    fail "the check ran: $(tail -1 "$EXO.runs")"
[ -z "$(ls -A "$WORK/tmp")" ] || fail "temporary files were left: $(ls -A "$WORK/tmp")"

# A decrunch that differs: the error box names the address; the output stays.
echo change >"$EXO.desfx"
click_control Button4
answer_box x "exomizer sfx sys -t64 -o out.prg -- mc64.prg"
# shellcheck disable=SC2016 # the dollar is the box's text
answer_box Error 'The output does not decrunch to its input: the first difference is at $0813. The output was kept.'
[ -f "$WORK/out.prg" ] || fail "the output was removed"

# A decrunch that fails for the target: not verified, with the tool's reason.
echo fail >"$EXO.desfx"
click_control Button4
answer_box x "exomizer sfx sys -t64 -o out.prg -- mc64.prg"
# shellcheck disable=SC2016 # the dollars are the tool's words
answer_box ok 'finished\n\nout.prg: 28 bytes from 28 (100%)\nnot verified: the tool could not decrunch it (unimplemented opcode $A3 @ $2014)'

# The usage at status 0 (2.0.11 given a 3.x option): an error with the tool's reason; no check.
touch "$EXO.usage"
checks=$(grep -c '^desfx' "$EXO.runs")
type_into Edit16 "-P0"
click_control Button4
answer_box x "exomizer sfx sys -t64 -P0 -o out.prg -- mc64.prg"
answer_box Error 'The tool ended with status 0 but wrote no output file: out.prg.\n\nerror, invalid option "-P" with argument "0"'
[ "$(grep -c '^desfx' "$EXO.runs")" = "$checks" ] || fail "a check ran after a failed run"
[ -z "$(ls -A "$WORK/tmp")" ] || fail "temporary files were left: $(ls -A "$WORK/tmp")"
close_program
echo "PASS [$E2E_NAME]"
