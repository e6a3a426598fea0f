#!/bin/bash
# The 2.x page's decruncher dialog, by keys only: named values chosen in the lists write their
# values into the fields, a value typed takes any form, Return keeps them and the preview and
# the tool show them as -D words; Escape leaves them as they were; mem greys the button.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin"
EXO="$WORK/bin/exomizer"
# Records its words NUL-separated in exomizer.args and touches the output after -o; asked to
# check a result (desfx), it does nothing.
cat >"$EXO" <<'SCRIPT'
#!/bin/sh
[ "$1" = desfx ] && exit 0
: >"$0.args"
previous=""
for argument in "$@"; do
    printf '%s\0' "$argument" >>"$0.args"
    [ "$previous" = -o ] && touch -- "$argument"
    previous=$argument
done
SCRIPT
chmod 755 "$EXO"
export PATH="$WORK/bin:$PATH"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER2"
type_into Edit12 game.prg
type_into Edit13 out.prg

UNVERIFIED='finished\n\nnot verified: the tool wrote nothing when decrunching it'

# Opens the dialog; its first list has the focus.
open_dialog() {
    click_control decruncher
    DIALOG=$(wait_window '^decruncher$') || fail "the decruncher dialog did not open"
}

# The C64's exit configuration by name (the third named value), interrupts off on exit, and the
# table's address typed; Return keeps them.
open_dialog
shot dialog-open "$DIALOG"
xdotool key Tab Tab Tab Tab Down Down Down
xdotool key Tab Tab Tab Tab Tab Tab Down
xdotool key Tab Tab Tab Tab
# shellcheck disable=SC2016 # the value is typed as it stands, for the tool to read
xdotool type --delay "${KEY_DELAY:-2}" -- '$c000'
shot dialog-filled "$DIALOG"
xdotool key Return
poll 100 "window_gone '^decruncher\$'" || fail "Return did not close the dialog"

click_control Button4
answer_box x "exomizer sfx sys -t64 -Di_ram_exit=0x35 -Di_irq_exit=0 '-Di_table_addr=\$c000' -o out.prg -- game.prg"
answer_box ok "$UNVERIFIED"
expect_args "$EXO" sfx sys -t64 -Di_ram_exit=0x35 -Di_irq_exit=0 "-Di_table_addr=\$c000" \
    -o out.prg -- game.prg

# Escape leaves the settings as they were, whatever was changed meanwhile.
open_dialog
xdotool key Tab Tab Tab Tab Down Escape
poll 100 "window_gone '^decruncher\$'" || fail "Escape did not close the dialog"
click_control Button4
answer_box x "exomizer sfx sys -t64 -Di_ram_exit=0x35 -Di_irq_exit=0 '-Di_table_addr=\$c000' -o out.prg -- game.prg"
answer_box ok "$UNVERIFIED"

# Another mode greys the button and leaves the words out.
click_control level
click_control Button4
answer_box x "exomizer level -o out.prg -- game.prg"
answer_box ok finished

close_program
