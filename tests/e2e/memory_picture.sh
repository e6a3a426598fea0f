#!/bin/bash
# The memory picture, opened from the "finished" notice of an sfx crunch by keys: a stand-in
# prints what exomizer 3.1.1 prints for a program at $0300 (at0300-layout.txt, as
# tests/unit/commands/layouts/record.sh recorded it). The picture
# stands beside the main window, which stays usable; it names the overlap in a sentence; Ctrl+C
# copies the tool's table and that sentence. It is photographed at 96 and 144 dpi.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin"
EXO="$WORK/bin/exomizer"
cat >"$EXO" <<'SCRIPT'
#!/bin/sh
[ "$1" = desfx ] && exit 0
previous=""
for argument in "$@"; do
    [ "$previous" = -o ] && touch -- "$argument"
    previous=$argument
done
cat "$(dirname "$0")/at0300.txt"
SCRIPT
chmod 755 "$EXO"
cp "$(dirname "$0")/at0300-layout.txt" "$WORK/bin/at0300.txt"
export PATH="$WORK/bin:$PATH"

# shellcheck disable=SC2016 # the dollars are the tool's words
TABLE='Memory layout:   |Start |End   |
 Crunched data   | $02FE| $06F4|
 Decrunched data | $0300| $08DC|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A5| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     0|     0|'
# shellcheck disable=SC2016
OVERLAP='The decrunched data ($0300-$08DC) covers the decrunch table ($0334-$03D0), which the decruncher needs until it is done: move the table (decruncher settings) or the program.'
NOTICE='finished\n\nnot verified: the tool wrote nothing when decrunching it'

# The middle of a control at the screen's density: the layout rows give it at 96 dpi.
DPI=96
click_control() {
    local centre
    centre=$(control_centre "$1")
    click_at "$MAIN" $((${centre% *} * DPI / 96)) $((${centre#* } * DPI / 96))
}

# Crunches at DPI, the main window moved to LEFT if given, and opens the picture from the notice with Tab and Space: its id in PICTURE.
open_picture_at() { # DPI [LEFT]
    DPI=$1
    echo "Xft.dpi: $1" | xrdb -merge
    start_program "$WORK/app/corvinta"
    if [ -n "${2:-}" ]; then
        xdotool windowmove "$MAIN" "$2" 100
        # shellcheck disable=SC2034 # read by the condition that poll evaluates
        near=$(($2 + 20))
        # shellcheck disable=SC2016 # poll evaluates the condition itself
        poll 100 '[ "$(xdotool getwindowgeometry "$MAIN" | awk -F "[ ,]+" "/Position/ { print \$3 }")" -lt "$near" ]' ||
            fail "the main window did not move to $2: $(xdotool getwindowgeometry "$MAIN")"
    fi
    show_tab "$TAB_CRUNCHER2"
    type_into Edit12 at0300.prg
    type_into Edit13 out.prg
    click_control Button4
    answer_box x "exomizer sfx sys -t64 -o out.prg -- at0300.prg"
    local box text
    box=$(wait_window '^ok$') || fail "no notice"
    box=$(focus_box "$box" ok)
    text=$(box_text "$box")
    [ "$text" = "$NOTICE" ] || fail "the notice says '$text'"
    xdotool key Tab space
    poll 100 "window_gone '^ok\$'" || fail "Memory... did not close the notice"
    PICTURE=$(wait_window '^memory$') || fail "the memory picture did not open"
}

# A click on the main window's empty bottom left corner gives it the keyboard back from the picture.
give_main_the_keyboard() {
    xdotool mousemove --window "$MAIN" $((4 * DPI / 96)) $((396 * DPI / 96)) click 1
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 100 '[ "$(xdotool getwindowfocus)" = "$MAIN" ]' || fail "the main window took no focus"
}

open_picture_at 96
picture=$PICTURE
shot memory-96 "$picture"
give_main_the_keyboard
close_program

# Beside the main window, not over it, where the screen has room: the main window moved left.
open_picture_at 96 0
picture=$PICTURE
eval "$(xdotool getwindowgeometry --shell "$MAIN" | sed 's/^/MAIN_/')"
eval "$(xdotool getwindowgeometry --shell "$picture")"
# shellcheck disable=SC2153 # the names come from xdotool
[ "$X" -ge $((MAIN_X + MAIN_WIDTH)) ] || [ $((X + WIDTH)) -le "$MAIN_X" ] ||
    fail "the picture at $X stands over the main window at $MAIN_X (width $MAIN_WIDTH)"

# What it says, and what Ctrl+C copies: the tool's table, then the overlap in a sentence.
expected=$(printf '%s\n%s' "$TABLE" "$OVERLAP")
[ "$(box_text "$picture")" = "$(printf '%s\\n' "$expected" | sed -z 's/\n/\\n/g')" ] ||
    [ "$(box_text "$picture" | sed 's/\\n/\n/g')" = "$expected" ] ||
    fail "the picture says: $(box_text "$picture")"
xdotool mousemove --window "$picture" 4 4 click 1 key ctrl+c
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll "$PATIENCE" '[ "$(xclip -o -selection clipboard)" = "$expected" ]' ||
    fail "the clipboard holds: $(xclip -o -selection clipboard | head -c 600)"

# The main window stays usable while the picture is open: another crunch runs.
click_control Button4
answer_box x "exomizer sfx sys -t64 -o out.prg -- at0300.prg"
answer_box ok "$NOTICE"
give_main_the_keyboard
close_program

open_picture_at 144
picture=$PICTURE
shot memory-144 "$picture"
give_main_the_keyboard
close_program
echo "PASS [$E2E_NAME]"
