#!/bin/bash
# The cruncher page with the shipped launcher and a generation 3.x cruncher on PATH: the tool
# receives the page's command in the form that generation understands; without it, the user
# reads the launcher's advice.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
cp "$E2E_ROOT/dist/exo.bat" "$WORK/app/exo.bat"  # the real launcher, not a recorder
mkdir -p "$WORK/tools"
cat >"$WORK/tools/exomizer" <<'TOOL'
#!/bin/sh
# A stand-in for a 3.x cruncher: asks for a mode word when started bare, else records and
# writes its output.
if [ $# -eq 0 ]; then
    echo 'usage: exomizer level|mem|sfx|raw|desfx [option]... infile[,<address>]...'
    exit 1
fi
: >"$0.args"
previous=""
for argument in "$@"; do
    printf '%s\0' "$argument" >>"$0.args"
    [ "$previous" = -o ] && touch -- "$argument"
    previous=$argument
done
TOOL
chmod 755 "$WORK/tools/exomizer"
export PATH="$WORK/tools:$PATH"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"
click_control c16
click_control Button1
answer_box x "$WORK/app/exo.bat -ssys -4  -oout.prg game.prg"
answer_box ok "finished"
expect_args "$WORK/tools/exomizer" sfx sys -t4 -o out.prg game.prg

# Without the cruncher on PATH, the failure box holds the launcher's own words on what to do.
rm "$WORK/tools/exomizer"
click_control Button1
answer_box x "$WORK/app/exo.bat -ssys -4  -oout.prg game.prg"
answer_box Error 'The command failed with exit status 127.\n\nexo.bat: exomizer is not installed (not found on PATH); install it on PATH, where exo.bat runs every generation, or use "browse" on the cruncher page to point the exomizer path field at an exomizer of generation 1.1.x (a 2.x or 3.x one belongs on PATH or on the 2.x page).'
close_program
echo "PASS [$E2E_NAME]"
