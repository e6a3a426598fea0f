#!/bin/bash
# Names that the shell turns into other names before the tool sees them. On the 2.x page, mode
# mem, output in.prg: inputs written as a pattern (i[n].prg), through a variable ($PWD/in.prg)
# or from the home folder (~/work/in.prg, and the output as a full path) are each refused as
# the output, the tool never runs and the input keeps its bytes; a command substitution is
# refused in words. Then a symbolic link from the output to the input, made while the preview
# is open, is refused when the preview closes, saying so.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin" "$WORK/kept" "$WORK/home"
write_recorder "$WORK/bin/exomizer"
printf '\001\010in' >"$WORK/in.prg"
cp "$WORK/in.prg" "$WORK/kept/"
# ~/work is the folder the program runs in.
ln -s "$WORK" "$WORK/home/work"
export HOME="$WORK/home"
start_program "$WORK/app/corvinta"

# Presses the 2.x page's run button and expects the refusal that names OUTPUT, with no preview.
refused() { # OUTPUT
    click_control Button4
    answer_box Error "The output file is also an input: $1. Nothing was run."
    window_gone '^x$' || fail "a preview was shown for output $1"
}

show_tab "$TAB_CRUNCHER2"
type_into Edit11 "$WORK/bin/exomizer"
click_control mem
type_into Edit13 in.prg
# The names are typed as they are, for the program's shell to expand.
# shellcheck disable=SC2016,SC2088
for input in 'i[n].prg' '$PWD/in.prg' '~/work/in.prg' '"$HOME"/work/i*.prg'; do
    type_into Edit12 "$input"
    refused in.prg
done
# shellcheck disable=SC2088
type_into Edit12 '~/work/in.prg'
type_into Edit13 "$WORK/in.prg"
refused "$WORK/in.prg"

# shellcheck disable=SC2016
type_into Edit12 '$(echo in.prg)'
type_into Edit13 out.prg
click_control Button4
answer_box Error "corvinta cannot tell which files this command reads and writes from the way \
the line writes their names; write the names without \`\$(...)\`. Nothing was run."
window_gone '^x$' || fail "a preview was shown for a command substitution"
[ ! -f "$WORK/bin/exomizer.runs" ] || fail "the tool ran"
cmp -s "$WORK/in.prg" "$WORK/kept/in.prg" || fail "in.prg changed"

# The link appears while the preview is open.
type_into Edit12 in.prg
type_into Edit13 link.prg
click_control Button4
preview=$(wait_window '^x$') || fail "no preview for output link.prg"
ln -s in.prg "$WORK/link.prg"
focus_box "$preview" x >/dev/null
xdotool key Return
answer_box Error "The output file is now also an input: link.prg now points to in.prg. \
Nothing was run."
[ ! -f "$WORK/bin/exomizer.runs" ] || fail "the tool ran through the link"
cmp -s "$WORK/in.prg" "$WORK/kept/in.prg" || fail "in.prg changed through the link"
close_program
echo "PASS [$E2E_NAME]"
