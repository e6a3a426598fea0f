#!/bin/bash
# The 2.x page as a person uses it, with a recording stand-in exomizer found on PATH: each mode's
# command, a target chosen with the mouse and another with the keys, an effect, an input added
# through the file dialog. The stand-in receives exactly the words the preview showed; a
# stand-in that fails gives the error box with its own words.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/bin" "$WORK/data"
EXO="$WORK/bin/exomizer"
readonly TARGETS=14
# Records its words NUL-separated in exomizer.args, says what exomizer.error holds on standard
# error, and ends with the status in exomizer.status (0 when absent, and then it touches the
# output after -o). Asked to check a result (desfx), it does nothing.
cat >"$EXO" <<'SCRIPT'
#!/bin/sh
[ "$1" = desfx ] && exit 0
: >"$0.args"
output="" previous=""
for argument in "$@"; do
    printf '%s\0' "$argument" >>"$0.args"
    [ "$previous" = -o ] && output=$argument
    previous=$argument
done
[ -f "$0.error" ] && cat "$0.error" >&2
status=$(cat "$0.status" 2>/dev/null || echo 0)
[ "$status" = 0 ] && touch -- "$output"
exit "$status"
SCRIPT
chmod 755 "$EXO"
export PATH="$WORK/bin:$PATH"

# The words of a command line as the shell splits them, less the tool's own name.
words_of() {
    local -a words
    eval "words=($1)"
    printf '%s\0' "${words[@]:1}"
}

# Exomize: the preview shows LINE, the run ends with "finished" (an sfx result is then checked,
# and the stand-in's desfx leaves it unchecked), and the stand-in received the preview's words,
# which are the WORDs given.
exomize_expecting() { # LINE WORD...
    local line=$1 notice=finished
    shift
    [[ $line == *" sfx "* ]] && notice='finished\n\nnot verified: the tool wrote nothing when decrunching it'
    click_control Button4
    answer_box x "$line"
    answer_box ok "$notice"
    expect_args "$EXO" "$@"
    cmp -s "$EXO.args" <(words_of "$line") || fail "the stand-in's words differ from the preview's"
}

# "WIDTH HEIGHT LEFT TOP" of the open list of this width: a window of no name, as wide as the
# list, taller than one item; nothing while none is open.
open_list() { # WIDTH
    xwininfo -root -children | awk -v width="$1" '/has no name/ {
        split($(NF - 1), g, /[x+]/)
        if (g[1] == width && g[2] > 40) { print g[1], g[2], g[3], g[4]; exit } }'
}

# Opens the drop-down list NAME with a click and clicks its item INDEX (from 0) of COUNT where
# the open list shows it, the items one under another.
choose_with_the_mouse() { # NAME INDEX COUNT
    local width height left top
    width=$(control_row "$1" | awk '{ print $6 }')
    click_control "$1"
    poll 100 "[ -n \"\$(open_list $width)\" ]" || fail "the list $1 did not open"
    read -r width height left top <<<"$(open_list "$width")"
    xdotool mousemove $((left + width / 2)) $((top + (2 * $2 + 1) * height / (2 * $3))) click 1
    poll 100 "[ -z \"\$(open_list $width)\" ]" || fail "the list $1 stayed open"
}

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER2"
shot opened

# An empty output field: the cruncher page's "Error" box, and nothing runs.
type_into Edit12 game.prg
click_control Button4
answer_box Error "check Executable path or input file(s) or output file "
[ ! -f "$EXO.args" ] || fail "the stand-in ran although a field was empty"

# The page as it opens: sfx, start "sys", C64; the bare tool name finds the stand-in on PATH.
type_into Edit13 out.prg
exomize_expecting "exomizer sfx sys -t64 -o out.prg -- game.prg" sfx sys -t64 -o out.prg -- game.prg

# A target chosen with the mouse, then another and an effect with the keys after Tab.
choose_with_the_mouse target 1 "$TARGETS"
exomize_expecting "exomizer sfx sys -t16 -o out.prg -- game.prg" sfx sys -t16 -o out.prg -- game.prg
type_into Edit14 basic
xdotool key Tab Down Tab Down Down
shot target-and-effect
exomize_expecting "exomizer sfx basic -t4 -x1 -o out.prg -- game.prg" \
    sfx basic -t4 -x1 -o out.prg -- game.prg

# An input added through the file dialog joins the list, quoted for the shell.
input="$WORK/data/second part.prg"
touch "$input"
click_control br_addf2
dialog=$(wait_window '^Open$') || fail "the file dialog did not open"
pick_only_file "$dialog" "$WORK/data"
exomize_expecting "exomizer sfx basic -t4 -x1 -o out.prg -- game.prg '$input'" \
    sfx basic -t4 -x1 -o out.prg -- game.prg "$input"

# Each other mode with its own option ticked; what belongs to another mode stays out.
click_control mem
click_control load2
shot mem
exomize_expecting "exomizer mem -l none -o out.prg -- game.prg '$input'" \
    mem -l none -o out.prg -- game.prg "$input"
click_control level
click_control forward
exomize_expecting "exomizer level -f -o out.prg -- game.prg '$input'" \
    level -f -o out.prg -- game.prg "$input"
click_control raw
click_control decrunch
click_control compat
shot raw
exomize_expecting "exomizer raw -d -c -o out.prg -- game.prg '$input'" \
    raw -d -c -o out.prg -- game.prg "$input"

# A stand-in that fails: the error box with its status and its own words, and no "finished".
# shellcheck disable=SC2016 # the dollars are the tool's words
reason='Error: can'\''t find sys address (token $9E) at basic text start ($0801).'
printf '%s\n' "$reason" >"$EXO.error"
echo 1 >"$EXO.status"
click_control sfx
click_control Button4
answer_box x "exomizer sfx basic -t4 -x1 -c -o out.prg -- game.prg '$input'"
id=$(wait_window '^Error$') || fail "no error box for a failing stand-in"
shot failed-run "$id"
answer_box Error "The command failed with exit status 1.\\n\\n$reason"
window_gone '^ok$' || fail "'finished' shown for a failed run"
rm -f "$EXO.error" "$EXO.status" "$EXO.args"

# An empty start, on which the tools crash, and an open quote are refused in words; nothing runs.
type_into Edit14 ""
click_control Button4
answer_box Error "The start field is empty: give sys, systrim, basic, bin or the address to \
jump to. Nothing was run."
type_into Edit14 basic
type_into Edit16 '-s "lda #0'
click_control Button4
answer_box Error "The other options open a \" quote that is never closed: close it with \" or \
remove it. Nothing was run."
[ ! -f "$EXO.args" ] || fail "the stand-in ran although the page was refused"

# Other options are words: the group reaches the tool as one word, its dollar untouched.
# shellcheck disable=SC2016 # the dollar is the tool's
type_into Edit16 '-s "lda #0 sta $d020"'
# shellcheck disable=SC2016
exomize_expecting "exomizer sfx basic -t4 -x1 -c -s 'lda #0 sta \$d020' -o out.prg -- game.prg '$input'" \
    sfx basic -t4 -x1 -c -s 'lda #0 sta $d020' -o out.prg -- game.prg "$input"

# The PET has no border: choosing it shows the effect none, the one that builds for it.
choose_with_the_mouse target 12 "$TARGETS"
shot pet
# shellcheck disable=SC2016
exomize_expecting "exomizer sfx basic -t4032 -n -c -s 'lda #0 sta \$d020' -o out.prg -- game.prg '$input'" \
    sfx basic -t4032 -n -c -s 'lda #0 sta $d020' -o out.prg -- game.prg "$input"
close_program
echo "PASS [$E2E_NAME]"
