#!/bin/bash
# Files that must not be read: an input that is a pipe with no writer leaves the window free
# (the preview comes, and the tool is left to wait on it); a decrunch that leaves a link to
# /dev/zero, a pipe or a 1 GB file instead of a program gets "not verified" in words, and
# nothing of it is read. A stand-in exomizer on PATH copies its input to its output as a
# crunch; its desfx leaves what NAME.desfx says.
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
    case "$(cat "$0.desfx")" in
    zero) ln -s /dev/zero "$out" ;;
    pipe) mkfifo "$out" ;;
    huge) truncate -s 1G "$out" ;;
    esac
    exit 0
fi
[ -p "$previous" ] && exit 0 # the pipe: a crunch of it is not this journey's business
cp "$previous" "$out"
SCRIPT
chmod 755 "$EXO"
export PATH="$WORK/bin:$PATH" TMPDIR="$WORK/tmp"
printf '\001\010\013\010\012\000\236\062\060\066\061\000\000\000\251\000\215\040\320\140abcdefgh' \
    >"$WORK/mc64.prg"
mkfifo "$WORK/ff.prg"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER2"
type_into Edit13 out.prg

# The pipe as the input: no reading before the preview waits on it.
type_into Edit12 ff.prg
click_control Button4
answer_box x "exomizer sfx sys -t64 -o out.prg -- ff.prg"
answer_box Error "The tool ended with status 0 but wrote no output file: out.prg."

type_into Edit12 mc64.prg
for left in zero pipe huge; do
    echo "$left" >"$EXO.desfx"
    click_control Button4
    answer_box x "exomizer sfx sys -t64 -o out.prg -- mc64.prg"
    case $left in
    huge) why="the tool wrote more when decrunching it than a program can hold" ;;
    *) why="what the tool wrote when decrunching it is no plain file" ;;
    esac
    answer_box ok "finished\n\nout.prg: 28 bytes from 28 (100%)\nnot verified: $why"
    [ -z "$(ls -A "$WORK/tmp")" ] || fail "temporary files were left: $(ls -A "$WORK/tmp")"
done
close_program
echo "PASS [$E2E_NAME]"
