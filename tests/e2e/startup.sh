#!/bin/bash
# Start-up as a person meets it: a misnamed copy refuses to start, a copy in an awkward folder
# runs its own launchers, the quick font start draws what the whole font configuration draws,
# and without a display the program says why and ends.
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

# The window starts with its own font family only, then reads the system's whole font
# configuration: what it shows, a name in other scripts included, is what the whole
# configuration draws from the start (a configuration file named by the user is read whole).
photograph_fonts() {
    install_program "$WORK/fonts"
    start_program "$WORK/fonts/corvinta"
    show_tab "$TAB_CRUNCHER"
    # Dragged from another window: letters that no keyboard layout here holds.
    drop_at "Дискета ΔΙΣΚΟΣ ファイル.prg" Edit2
    shot "fonts-$1"
    close_program
}
photograph_fonts at-start
FONTCONFIG_FILE=/etc/fonts/fonts.conf photograph_fonts whole-configuration
differing=$(compare -metric AE "$SHOTS_DIR/$E2E_NAME-fonts-at-start.png" \
    "$SHOTS_DIR/$E2E_NAME-fonts-whole-configuration.png" null: 2>&1) || true
[ "$differing" = 0 ] || fail "$differing pixels differ from the whole font configuration's picture"

# No display at all: one plain line on standard error, status 0.
message=$(env -u DISPLAY "$folder/corvinta" 2>&1) || fail "without a display the status was $?"
[[ $message == *"Cannot open the X display"* ]] || fail "without a display it said: $message"
echo "PASS [$E2E_NAME]"
