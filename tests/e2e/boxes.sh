#!/bin/bash
# Message boxes as a person uses them: Ctrl+C copies a box in the Windows form, and a box with
# a long unbroken command still fits the screen, its buttons on it.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
readonly RULE="---------------------------"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"

# A 940-character command: one unbroken output name, typed as a person types it.
long_name=$(printf 'o%.0s' $(seq 1 900)).prg
type_into Edit3 "$long_name"
line="$EXO -ssys -o$long_name game.prg"
click_control Button1
preview=$(wait_window '^x$') || fail "no preview"
read -r screen_w screen_h < <(xdpyinfo | awk '/dimensions:/{split($2, d, "x"); print d[1], d[2]}')
eval "$(xdotool getwindowgeometry --shell "$preview")"
# shellcheck disable=SC2153 # WIDTH, HEIGHT, X and Y come from xdotool
if ! { [ "$WIDTH" -le 520 ] && [ "$X" -ge 0 ] && [ $((X + WIDTH)) -le "$screen_w" ] &&
    [ $((Y + HEIGHT)) -le "$screen_h" ]; }; then
    fail "the preview is ${WIDTH}x$HEIGHT at $X,$Y on a ${screen_w}x$screen_h screen"
fi
shot long-preview "$preview"

# Ctrl+C on the preview: its caption, text and buttons between lines of dashes.
xdotool mousemove --window "$preview" 4 4 click 1 key ctrl+c
expected=$(printf '%s\nx\n%s\n%s\n%s\nOK   Cancel   \n%s' "$RULE" "$RULE" "$line" "$RULE" "$RULE")
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll "$PATIENCE" '[ "$(xclip -o -selection clipboard)" = "$expected" ]' ||
    fail "the clipboard holds: $(xclip -o -selection clipboard | head -c 300)"
answer_box x "$line"
# No file system takes a name of 904 bytes: the recorder cannot write it.
answer_box Error "The tool ended with status 0 but wrote no output file: $long_name."

# Ctrl+C on a failure box: the status line, the blank line and the tool's words, as shown.
printf '#!/bin/sh\necho "error: cant find sys address." >&2\nexit 255\n' >"$EXO"
type_into Edit3 "out.prg"
click_control Button1
answer_box x "$EXO -ssys -oout.prg game.prg"
id=$(wait_window '^Error$') || fail "no error box"
xdotool mousemove --window "$id" 4 4 click 1 key ctrl+c
expected=$(printf '%s\nError\n%s\n%s\n\n%s\n%s\nOK   \n%s' "$RULE" "$RULE" \
    "The command failed with exit status 255." "error: cant find sys address." "$RULE" "$RULE")
# shellcheck disable=SC2016 # poll evaluates the condition itself
poll "$PATIENCE" '[ "$(xclip -o -selection clipboard)" = "$expected" ]' ||
    fail "the clipboard holds: $(xclip -o -selection clipboard)"
answer_box Error 'The command failed with exit status 255.\n\nerror: cant find sys address.'
close_program
echo "PASS [$E2E_NAME]"
