#!/bin/bash
# The 2.x page knows which generation it drives: a stand-in exomizer on PATH that answers -v as
# 2.0.11 does is asked once, and a choice that only 3.x knows is refused in words before the
# preview, nothing run; the plain choices go on to the preview. A new file is asked again.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin"
EXO="$WORK/bin/exomizer"
# Answers -v with the banner of 2.0.11 (a line of dashes, then the version line) and counts the
# questions; records any other run.
stand_in() { # VERSION
    cat >"$EXO" <<SCRIPT
#!/bin/sh
if [ "\$1" = -v ]; then
    echo asked >>"\$0.asked"
    echo ----------------------------------------------------------------------------
    echo "Exomizer v$1 Copyright (c) 2002-2018"
    echo ----------------------------------------------------------------------------
    exit 0
fi
echo run >>"\$0.runs"
SCRIPT
    chmod 755 "$EXO"
}
stand_in 2.0.11
export PATH="$WORK/bin:$PATH"
asked() { if [ -f "$EXO.asked" ]; then wc -l <"$EXO.asked"; else echo 0; fi; }

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER2"
type_into Edit12 "game.prg"
type_into Edit13 "out.prg"
type_into Edit16 "-y 0801"
click_control Button4
answer_box Error "The option -y needs exomizer 3.x; the tool at exomizer is 2.0.11. Nothing was run."
window_gone '^x$' || fail "a preview was shown"
[ "$(runs "$EXO")" -eq 0 ] || fail "the tool ran"
[ "$(asked)" -eq 1 ] || fail "the tool was asked $(asked) times"
shot version-beside-the-path

# Without the option the command goes on to the preview; the version is not asked again.
type_into Edit16 ""
click_control Button4
preview=$(wait_window '^x$') || fail "no preview for a plain choice"
xdotool windowactivate --sync "$preview" key Escape
poll 100 "window_gone '^x\$'" || fail "the preview stayed"
[ "$(asked)" -eq 1 ] || fail "the same file was asked again"

# Another tool in its place (a new time of change): asked again, and a 3.x takes the option.
stand_in 3.1.1
touch -d "+1 minute" "$EXO"
type_into Edit16 "-y 0801"
click_control Button4
preview=$(wait_window '^x$') || fail "no preview with 3.1.1"
xdotool windowactivate --sync "$preview" key Escape
[ "$(asked)" -eq 2 ] || fail "the new file was asked $(asked) times in all"
close_program
echo "PASS [$E2E_NAME]"
