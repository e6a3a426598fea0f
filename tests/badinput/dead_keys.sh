#!/bin/bash
# Letters made with dead keys and compose sequences reach the tool as typed, in a UTF-8 locale,
# with the input method from XMODIFIERS and, when that server is not running, the locale's own.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

export LC_ALL=C.UTF-8
install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
# US international: ' and ^ are dead keys; the Menu key composes. A compose key of the layout
# itself, because xdotool would otherwise map Multi_key on a spare key only for the moment of
# its press, and on a busy machine the program reads the key after that mapping is gone.
setxkbmap -layout us -variant intl -option compose:menu ||
    fail "cannot set a keyboard layout with dead keys"

# Types the letters into the input field, runs, and checks what the launcher received.
type_composed_letters() {
    local expected=$1
    shift
    show_tab "$TAB_CRUNCHER"
    type_into Edit3 "out.prg"
    type_into Edit2 ""
    xdotool key "$@"
    click_control Button1
    answer_box x "$EXO -ssys -oout.prg $expected"
    answer_box ok "finished"
    expect_args "$EXO" -ssys -oout.prg "$expected"
}

# Latin-1 and beyond: acute, caron, acute on n, the euro sign and ae by compose.
start_program "$WORK/app/corvinta"
type_composed_letters "éčń€æ" dead_acute e dead_caron c dead_acute n \
    Multi_key equal e Multi_key a e
close_program

# XMODIFIERS names an input method server that is not running: the compose table still works.
XMODIFIERS=@im=not-running start_program "$WORK/app/corvinta"
type_composed_letters "ôé" dead_circumflex o dead_acute e
close_program
echo "PASS [$E2E_NAME]"
