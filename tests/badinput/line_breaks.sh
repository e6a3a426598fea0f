#!/bin/bash
# No line break, and no typed control character, ever enters a one-line field: each row types or
# pastes into the option value of "sys", then the tool runs once with the arguments shown. A
# recording `y` stands first on PATH: it would run if a line break had started a second command.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
mkdir -p "$WORK/bin"
write_recorder "$WORK/bin/y"
export PATH="$WORK/bin:$PATH"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

# Types "sysx", then the keys, then "y", into the option value, letter by letter.
type_keys() {
    type_into Edit4 "sysx"
    # shellcheck disable=SC2086 # the keys are a list
    xdotool key --clearmodifiers $1
    xdotool type -- "y"
}

# Replaces the option value with TEXT through the clipboard.
paste_text() {
    click_control Edit4
    paste_over "$1"
}

# Runs the cruncher and checks that it ran exactly once more, with these arguments, and y never.
expect_one_run() {
    local before
    before=$(runs "$EXO")
    click_control Button1
    id=$(wait_window '^x$') || fail "no preview"
    answer_box x "$(box_text "$id")"
    answer_box ok "finished"
    [ "$(runs "$EXO")" -eq $((before + 1)) ] || fail "the tool did not run exactly once"
    expect_args "$EXO" "$@"
    [ "$(runs "$WORK/bin/y")" -eq 0 ] || fail "a second command ran"
}

#          how                 what                    the tool gets
rows=(
    "type  ctrl+j              -ssysxy"
    "type  Linefeed            -ssysxy"
    "type  ctrl+m              -ssysxy"
    "type  ctrl+i              -ssysxy"
    "type  Escape              -ssysxy"
    "type  ctrl+bracketright   -ssysxy"
    "type  ctrl+backslash      -ssysxy"
    "type  Tab                 -ssysx"
    "type  shift+Tab           -ssysx"
)
for row in "${rows[@]}"; do
    read -r how keys expected <<<"$row"
    [ "$how" = type ] && type_keys "$keys"
    expect_one_run "$expected" -oout.prg game.prg
done

# Pasted: cut at the first line break; a TAB is kept, inside the value, which is quoted for it.
paste_text $'sysx\ny'
expect_one_run -ssysx -oout.prg game.prg
paste_text $'sysx\r\ny'
expect_one_run -ssysx -oout.prg game.prg
paste_text $'sysx\ty'
expect_one_run $'-ssysx\ty' -oout.prg game.prg
close_program
echo "PASS [$E2E_NAME]"
