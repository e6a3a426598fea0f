#!/bin/bash
# The 2.x page with the keyboard only: the page turned to with the arrow keys on the tab row, Tab
# through the fields, the target and the effect lists opened, moved and closed with their keys,
# and Return on Exomize and on the boxes. The stand-in receives the preview's words.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin"
# The stand-in records its words as the recorder does; asked to check the result (desfx), it does
# nothing, so that its words stay those of the crunch.
EXO="$WORK/bin/record"
write_recorder "$EXO"
cat >"$WORK/bin/exomizer" <<'SCRIPT'
#!/bin/sh
[ "$1" = desfx ] && exit 0
exec "$(dirname "$0")/record" "$@"
SCRIPT
chmod 755 "$WORK/bin/exomizer"
export PATH="$WORK/bin:$PATH"

# Waits for the box CAPTION to take the keyboard by itself, checks its text, answers Return.
answer_by_keys() { # CAPTION TEXT
    local caption=$1 id
    id=$(wait_window "^$caption\$") || fail "no box captioned '$caption'"
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll "$PATIENCE" '[ "$(xdotool getwindowfocus getwindowname)" = "$caption" ]' ||
        fail "box '$caption' did not take the keyboard"
    [ "$(box_text "$id")" = "$2" ] || fail "box '$caption' says '$(box_text "$id")'"
    xdotool key Return
    poll 100 "window_gone '^$caption\$'" || fail "box '$caption' did not close on Return"
}

start_program "$WORK/app/corvinta"
# Nothing but keys. The window opens on the last page with the keyboard on its tab row (once the
# window manager has given the new window the keyboard, which windowactivate waits for); Right
# there does nothing, Left twice turns to the 2.x page, and the tab row keeps the keyboard.
xdotool mousemove 0 0
xdotool windowactivate --sync "$MAIN" key Right Left Left
wait_still "$MAIN"
# Into the page from the tab row: the tool path (the stand-in's bare name stays), input, output.
xdotool key Tab Tab Tab
xdotool type --delay 2 game.prg
xdotool key Tab Tab
xdotool type --delay 2 out.prg
# Past "select out" and the mode to the start field, then the target list: Alt+Down opens it,
# Down twice from the C64 is the Plus/4, Return takes it.
xdotool key Tab Tab Tab Tab alt+Down Down Down Return
# Escape closes a list unchanged; F4 opens it again and Up is the C16, which Return takes.
xdotool key space Down Escape F4 Up Return
# Tab to the effect list: Space opens it, Down twice is fast effect 1, Tab takes it and moves on.
xdotool key Tab space Down Down Tab
shot keys-chosen
# Nine stops on (maxoffset to the decruncher button in the options box), then other options
# and Exomize.
xdotool key Tab Tab Tab Tab Tab Tab Tab Tab Tab Tab Return
line="exomizer sfx sys -t16 -x1 -o out.prg -- game.prg"
answer_by_keys x "$line"
answer_by_keys ok 'finished\n\nnot verified: the tool wrote nothing when decrunching it'
expect_args "$EXO" sfx sys -t16 -x1 -o out.prg -- game.prg
close_program
echo "PASS [$E2E_NAME]"
