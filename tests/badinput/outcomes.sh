#!/bin/bash
# Bad outcomes, end to end, from a program folder whose name holds spaces, a quote, a dollar and
# non-ASCII letters: the BASIC tool's default path still reaches the right launcher; a tool that
# exits 255, a tool killed by a signal and a missing launcher each end in an honest error box
# that holds the interpreter's own words where it said any.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

folder="$WORK/Tool Box/l'été \$PATH"
quoted_folder="'$WORK/Tool Box/l'\\''été \$PATH"
install_program "$folder"
EXO="$folder/exo.bat"
EXOB="$folder/exob.bat"

start_program "$folder/corvinta"

# The awkward folder on the BASIC page: the preview shows the launcher quoted, and that very
# launcher receives the input as one argument.
show_tab "$TAB_BASIC"
type_into Edit10 "prog.prg"
click_control basic_exomize
answer_box x "$quoted_folder/exob.bat' prog.prg"
answer_box ok "finished"
expect_args "$EXOB" prog.prg

# Runs the cruncher page as it stands and checks the error box that follows the preview.
run_cruncher_expecting() {
    click_control Button1
    answer_box x "$quoted_folder/exo.bat' -ssys -oout.prg game.prg"
    answer_box Error "$1"
    window_gone '^ok$' || fail "'finished' shown after: $1"
}

show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

# A tool that exits 255 (as the 1.1.x cruncher does for a missing input): no signal is named.
echo 255 >"$EXO.status"
run_cruncher_expecting "The command failed with exit status 255."
expect_args "$EXO" -ssys -oout.prg game.prg

# A tool killed by a signal: the status the shell reports, and the signal by name.
cat >"$EXO" <<'SCRIPT'
#!/bin/sh
echo run >>"$0.runs"
kill -SEGV $$
SCRIPT
before=$(runs "$EXO")
# The interpreter's own words about the crash stand under the status line.
run_cruncher_expecting "The command failed with exit status 139 (signal 11, SIGSEGV).\\n\\nSegmentation fault"
[ "$(runs "$EXO")" -eq $((before + 1)) ] || fail "the crashing tool did not run exactly once"

# A missing launcher: the shell cannot find it (127) and says so in the box, and nothing else
# runs in its place.
rm "$EXO"
run_cruncher_expecting "The command failed with exit status 127.\\n\\nsh: 1: $folder/exo.bat: not found"
[ "$(runs "$EXO")" -eq $((before + 1)) ] || fail "something ran in place of the missing launcher"
grep -q "exo.bat: not found" "$WORK/program.err" || fail "the shell did not say what is missing"
close_program
echo "PASS [$E2E_NAME]"
