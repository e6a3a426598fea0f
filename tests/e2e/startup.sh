#!/bin/bash
# Start-up as a person meets it: a misnamed copy refuses to start, a copy in an awkward folder
# runs its own launchers, and without a display the program says why and ends.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

# A copy named Corvinta: the box captioned with its whole path, no main window, status 0.
install_program "$WORK/renamed" Corvinta
(cd "$WORK" && exec "$WORK/renamed/Corvinta") &
PROGRAM_PID=$!
id=$(wait_window "^$WORK/renamed/Corvinta\$") || fail "no box captioned with the program's path"
[ "$(box_text "$id")" = " executable must be renamed back to corvinta.exe in order to run!" ] ||
    fail "rename box says: $(box_text "$id")"
shot rename-box "$id"
window_gone '^CorVinta$' || fail "the main window showed for a misnamed copy"
xdotool mousemove --window "$id" 10 10 key Return
status=0
wait "$PROGRAM_PID" || status=$?
PROGRAM_PID=""
[ "$status" -eq 0 ] || fail "a misnamed copy ended with status $status"

# A folder with a space, a quote, a dollar and non-ASCII letters: the default tool path is
# quoted, and the copy's own launcher receives the arguments.
folder="$WORK/My Tools/it's \$HOME/Grüße"
install_program "$folder"
start_program "$folder/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"
shot awkward-folder
click_control Button1
quoted_folder="'$WORK/My Tools/it'\\''s \$HOME/Grüße"
answer_box x "$quoted_folder/exo.bat' -ssys -oout.prg game.prg"
answer_box ok "finished"
expect_args "$folder/exo.bat" -ssys -oout.prg game.prg
close_program

# No display at all: one plain line on standard error, status 0.
message=$(env -u DISPLAY "$folder/corvinta" 2>&1) || fail "without a display the status was $?"
[[ $message == *"Cannot open the X display"* ]] || fail "without a display it said: $message"
echo "PASS [$E2E_NAME]"
