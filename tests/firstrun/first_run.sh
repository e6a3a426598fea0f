#!/bin/bash
# A newcomer's first run: a fresh clone of the committed HEAD, "make run" on an X display, one
# press of "Exomize" with an exomizer 1.1.x on PATH, and INFO. Needs the packages that "make
# run" installs already in place (scripts/test.sh installs them first).
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

clone=$WORK/clone
head=$(git -C "$E2E_ROOT" rev-parse HEAD) || { echo "SKIP: the sources are not a Git checkout"; exit 77; }
git clone --quiet --no-checkout "$E2E_ROOT" "$clone"
git -C "$clone" -c advice.detachedHead=false checkout --quiet "$head"

# A cruncher of generation 1.1.x as the launcher meets it: started bare it prints its usage and
# fails; otherwise it records its arguments, writes its output and succeeds. And a viewer that records its file.
mkdir -p "$WORK/stand-ins"
cat >"$WORK/stand-ins/exomizer" <<'SCRIPT'
#!/bin/sh
if [ $# -eq 0 ]; then
    echo "error: no input files to process."
    echo "usage: exomizer [option]... infile[,<address>]..."
    echo "  -s <address>  adds basic-line and decruncher that jumps to <address> when done."
    exit 255
fi
for argument in "$@"; do printf '%s\0' "$argument"; done >"$0.args"
for argument in "$@"; do case $argument in -o?*) touch -- "${argument#-o}" ;; esac; done
SCRIPT
chmod 755 "$WORK/stand-ins/exomizer"
write_recorder "$WORK/stand-ins/xdg-open"
export PATH="$WORK/stand-ins:$PATH"

# "make run" builds the program, and everything that stands beside it, then starts it.
(cd "$clone" && exec make run >"$WORK/make-run.log" 2>&1) &
PROGRAM_PID=$!
until MAIN=$(wait_window '^CorVinta$' 20); do
    kill -0 "$PROGRAM_PID" 2>/dev/null || { cat "$WORK/make-run.log" >&2; fail "make run ended without a window"; }
done
for shipped in exo.bat exob.bat corvinta.txt; do
    [ -f "$clone/build/bin/$shipped" ] || fail "make run placed no $shipped beside the program"
done

# The first crunch, as the window opens but for the two file names.
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"
click_control Button1
answer_box x "$clone/build/bin/exo.bat -ssys -oout.prg game.prg"
answer_box ok "finished"
expect_args "$WORK/stand-ins/exomizer" -ssys -oout.prg game.prg

# INFO finds the documentation beside the program and hands it to the viewer.
click_control helpbtn
poll 100 "[ -f '$WORK/stand-ins/xdg-open.args' ]" || fail "INFO started no viewer"
expect_args "$WORK/stand-ins/xdg-open" "$clone/build/bin/corvinta.txt"
grep -q "THE CRUNCHER PAGE" "$clone/build/bin/corvinta.txt" || fail "the documentation is not corvinta.txt"
shot first-run
close_program
echo "PASS [$E2E_NAME]"
