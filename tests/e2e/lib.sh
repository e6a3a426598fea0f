#!/bin/bash
# Shared steps of the end-to-end journeys: a private X server with a window manager, the real
# program installed in a folder of its own beside recording launchers, and a person's actions
# (clicks, typing, Return on a box) through xdotool.
# Needs: CORVINTA_PROGRAM_DIR (the built program's folder), SHOTS_DIR (where screenshots go),
# CORVINTA_LAYOUT_ROWS (the layout rows that the build writes); drop_at needs DRAG_SOURCE (the
# small drag source program built with the tests).
set -euo pipefail

E2E_NAME=$(basename "$0" .sh)
E2E_ROOT=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
# Where each control is: the rows that the build writes from the window's layout table.
[ -f "${CORVINTA_LAYOUT_ROWS:-}" ] || { echo "CORVINTA_LAYOUT_ROWS names no file" >&2; exit 1; }
# shellcheck source=/dev/null # written at build time
source "$CORVINTA_LAYOUT_ROWS"
# shellcheck source=tests/support/places.sh
source "$E2E_ROOT/tests/support/places.sh"
# shellcheck source=tests/support/person.sh
source "$E2E_ROOT/tests/support/person.sh"
WORK=$(mktemp -d)
PROGRAM_PID=""
# Where FLTK starts a page's client area inside its page control: the tab row is above it.
PAGE_LEFT=4
PAGE_TOP=24
# The captions of the tabs of the page control; the window says where each stands (tab_centre).
# shellcheck disable=SC2034 # used by the journeys that source this file
declare -r TAB_CRUNCHER=1.1.4-5 TAB_CRUNCHER2=2.x TAB_BASIC="Exobasic 1.0b2" TAB_ABOUT=about

fail() {
    echo "FAIL [$E2E_NAME]: $*" >&2
    [ -s "$WORK/program.err" ] && sed 's/^/  program: /' "$WORK/program.err" >&2
    shot "failure" || true
    exit 1
}

cleanup() {
    local status=$?
    # A journey that failed because its display went away says so, not only what it missed.
    if [ "$status" -ne 0 ] && [ -n "${XVFB_PID:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
        echo "FAIL [$E2E_NAME]: the X server of this test died" >&2
    fi
    [ -n "$PROGRAM_PID" ] && kill "$PROGRAM_PID" 2>/dev/null
    for pid in ${WM_PID:-} ${KEEPER_PID:-} ${XVFB_PID:-}; do kill "$pid" 2>/dev/null || true; done
    rm -rf "$WORK"
}
trap cleanup EXIT

# A display of our own, kept alive by one idle client, with a small window manager so that
# windows get focus and a close button as on a desktop.
start_display() {
    eval "$("$E2E_ROOT/scripts/xvfb.sh")"
    xprop -root -spy >/dev/null 2>&1 &
    KEEPER_PID=$!
    # Windows mapped before the manager has finished starting can stay unmapped: wait for it.
    openbox --startup "touch $WORK/wm-ready" >/dev/null 2>&1 &
    WM_PID=$!
    # Up to 30 s: on a build machine under heavy load the manager can take far longer than usual.
    poll 600 "[ -f '$WORK/wm-ready' ]" || fail "no window manager"
}

# A recording launcher: writes its arguments NUL-separated to NAME.args, adds a line to
# NAME.runs, and exits with the status found in NAME.status (0 when absent). Ending with 0 it
# touches its output, as the real tools write theirs: the -o name, or the BASIC tool's
# <input>.out.prg; not when NAME.writes_nothing exists.
write_recorder() {
    local path=$1
    cat >"$path" <<'SCRIPT'
#!/bin/sh
# Asked its version, as the 2.x page asks before a run, it answers as exomizer 3.1.1 does and
# records no run.
if [ "$#" = 1 ] && [ "$1" = -v ]; then
    echo ------------------------------------------------------------------------------
    echo "Exomizer v3.1.1 Copyright (c) 2002-2021 Magnus Lind. (magli143@gmail.com)"
    exit 0
fi
out="$0.args"
: >"$out"
made="" previous=""
for argument in "$@"; do
    printf '%s\0' "$argument" >>"$out"
    [ "$previous" = -o ] && made=$argument
    case "$argument" in -o?*) made=${argument#-o} ;; esac
    previous=$argument
done
case "$(basename "$0")" in exob*) made="$previous.out.prg" ;; esac
echo run >>"$0.runs"
status=0
[ -f "$0.status" ] && status=$(cat "$0.status")
if [ "$status" = 0 ] && [ -n "$made" ] && [ ! -f "$0.writes_nothing" ]; then
    touch -- "$made" 2>/dev/null
fi
exit "$status"
SCRIPT
    chmod 755 "$path"
}

# Copies the program into DIR under NAME (default corvinta), with its documentation and two
# recording launchers beside it.
install_program() {
    local dir=$1 name=${2:-corvinta}
    mkdir -p "$dir"
    cp "$CORVINTA_PROGRAM_DIR/corvinta" "$dir/$name"
    cp "$CORVINTA_PROGRAM_DIR/corvinta.txt" "$dir/"
    write_recorder "$dir/exo.bat"
    write_recorder "$dir/exob.bat"
}

# Starts the program from the work folder and waits for its main window.
start_program() {
    (cd "$WORK" && exec "$1" >>"$WORK/program.out" 2>>"$WORK/program.err") &
    PROGRAM_PID=$!
    MAIN=$(wait_window '^CorVinta$') || {
        kill -0 "$PROGRAM_PID" 2>/dev/null || fail "the program ended before its window appeared"
        echo "windows: $(xdotool search --name . 2>&1 | while read -r w; do xdotool getwindowname "$w"; xwininfo -id "$w" | grep "Map State"; done | tr '\n' '|')" >&2
        fail "the main window did not appear"
    }
}

# The id of the visible window whose name matches the expression exactly.
wait_window() {
    local pattern=$1 tries=${2:-$PATIENCE} id name
    for ((i = 0; i < tries; i++)); do
        for id in $(xdotool search --onlyvisible --name "$pattern" 2>/dev/null); do
            name=$(xdotool getwindowname "$id" 2>/dev/null) || continue
            if [[ $name =~ $pattern ]]; then
                echo "$id"
                return 0
            fi
        done
        sleep 0.05
    done
    return 1
}

window_gone() { ! xdotool search --onlyvisible --name "$1" >/dev/null 2>&1; }

# How many visible windows have a name that matches the expression.
count_windows() { xdotool search --onlyvisible --name "$1" 2>/dev/null | wc -l; }

# How often a recording launcher has run.
runs() { if [ -f "$1.runs" ]; then wc -l <"$1.runs"; else echo 0; fi; }

# Clicks at a place in the window's client area.
click_at() {
    xdotool mousemove --window "$1" "$2" "$3" click 1
}

# A picture of the window ID as NAME.png in the work folder.
picture() { import -window "$1" "$WORK/$2.png" 2>/dev/null; }

# True when the pictures NAME1 and NAME2 of the work folder are alike in every pixel.
alike() {
    local differing
    differing=$(compare -metric AE "$WORK/$1.png" "$WORK/$2.png" null: 2>&1) || true
    [ "${differing%% *}" = 0 ]
}

# Waits until the window ID holds still: two pictures of it in a row are alike, so it has drawn
# all that the last action brought.
wait_still() { # ID
    picture "$1" still
    poll "$PATIENCE" "mv '$WORK/still.png' '$WORK/before-still.png' && picture $1 still &&
        alike before-still still" || fail "the window $1 never held still"
}

# Waits until the window ID shows something other than the picture NAME, then holds still.
wait_redrawn() { # ID NAME
    poll "$PATIENCE" "picture $1 now && ! alike now $2" || fail "the window $1 did not change"
    wait_still "$1"
}

# Pastes TEXT over the text of the focused field with Ctrl+A Ctrl+V, as a person pastes a
# copied path, and waits until the program has taken it from the clipboard: xclip serves that
# one request and ends.
paste_over() { # TEXT
    local clipboard
    printf '%s' "$1" | xclip -verbose -loops 1 -selection clipboard >"$WORK/xclip.log" 2>&1 &
    clipboard=$!
    poll "$PATIENCE" "grep -q 'Waiting for a selection request' '$WORK/xclip.log'" ||
        fail "xclip did not take the clipboard"
    xdotool key --clearmodifiers ctrl+a ctrl+v
    poll "$PATIENCE" "! kill -0 $clipboard 2>/dev/null" || {
        kill "$clipboard" 2>/dev/null
        fail "the program did not take the paste: $(cat "$WORK/xclip.log")"
    }
}

# The middle of a control in the window's client area, "X Y" at 96 dpi, from the layout rows.
control_centre() {
    local row container x y left top width height
    row=$(control_row "$1") || fail "no control named $1 in the layout rows"
    read -r container x y left top width height _ <<<"$row"
    if [ "$container" = TabSheet ]; then
        x=$((x + PAGE_LEFT)) y=$((y + PAGE_TOP))
    fi
    echo "$((x + left + width / 2)) $((y + top + height / 2))"
}

# Clicks the middle of a control, as a person aims at it.
click_control() {
    local centre
    centre=$(control_centre "$1")
    click_at "$MAIN" "${centre% *}" "${centre#* }"
}

# In the open file dialog DIALOG, goes to FOLDER and picks the one file there, then OK; with
# PICTURE, the dialog is photographed under that name before OK. The folder's name is pasted
# into the name field, as a person copies a path: it may hold bytes that no keyboard types.
pick_only_file() {
    local dialog=$1 folder=$2 picture=${3:-}
    click_dialog "$dialog" name
    paste_over "$folder"
    picture "$dialog" folder-named
    xdotool key Return
    wait_redrawn "$dialog" folder-named
    click_dialog "$dialog" row 2 # the list: "../", then the one file
    if [ -n "$picture" ]; then
        wait_still "$dialog"
        shot "$picture" "$dialog"
    fi
    click_dialog "$dialog" ok
    poll 100 "window_gone '^Open\$'" || fail "the file dialog did not close"
}

# Drags TEXT from a fresh drag source and drops it on the middle of the control NAME.
drop_at() {
    local text=$1 centre x y source_pid source
    centre=$(control_centre "$2")
    x=${centre% *} y=${centre#* }
    "$DRAG_SOURCE" "$text" </dev/null >/dev/null 2>&1 &
    source_pid=$!
    source=$(wait_window '^drag source$') || fail "the drag source did not start"
    xdotool mousemove --window "$source" 60 30 mousedown 1 mousemove --window "$source" 70 30
    for step in 1 2 3 4; do
        xdotool mousemove --window "$MAIN" $((x - 40 + step * 10)) "$y"
        sleep 0.1
    done
    xdotool mouseup 1
    poll 100 "! kill -0 $source_pid 2>/dev/null" || {
        kill "$source_pid"
        fail "the drag did not end"
    }
    wait "$source_pid" || true
}

# Rests the pointer on the middle of a control.
point_at() {
    local centre
    centre=$(control_centre "$1")
    xdotool mousemove --window "$MAIN" "${centre% *}" "${centre#* }"
}

# The lines "LEFT TOP WIDTH HEIGHT CAPTION" of the tabs, as the main window publishes them.
tab_places() {
    xprop -id "$MAIN" -notype _CORVINTA_TABS 2>/dev/null |
        sed -e 's/^_CORVINTA_TABS = "//' -e 's/"$//' -e 's/\\n/\n/g'
}

# The middle of the tab CAPTION, "X Y" in the main window, if the window names it.
tab_centre_now() { # CAPTION
    local left top width height caption
    while read -r left top width height caption; do
        if [ "$caption" = "$1" ]; then
            echo "$((left + width / 2)) $((top + height / 2))"
            return 0
        fi
    done < <(tab_places)
    return 1
}

# The middle of the tab CAPTION, once the window has published where its tabs stand.
tab_centre() { # CAPTION
    local caption=$1
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll "$PATIENCE" 'tab_centre_now "$caption" >/dev/null' ||
        fail "the window names no tab '$caption': $(tab_places | tr '\n' '|')"
    tab_centre_now "$caption"
}

# Clicks the tab CAPTION and waits until its page is drawn.
show_tab() { # CAPTION
    local centre
    centre=$(tab_centre "$1")
    click_at "$MAIN" "${centre% *}" "${centre#* }"
    wait_still "$MAIN"
}

# The lines "PLACE LEFT TOP WIDTH HEIGHT" of the file dialog DIALOG, as it publishes them.
dialog_places() { # DIALOG
    xprop -id "$1" -notype _CORVINTA_DIALOG_PLACES 2>/dev/null |
        sed -e 's/^_CORVINTA_DIALOG_PLACES = "//' -e 's/"$//' -e 's/\\n/\n/g'
}

# The middle of a control of the file dialog DIALOG, "X Y" in its window, once it has published
# where its controls stand: name (the name field), ok, cancel, preview (the switch), or row N
# (the Nth row of the file list, counted from 1, as the list stands scrolled).
dialog_place() { # DIALOG PLACE [N]
    local dialog=$1 wanted=$2 row=${3:-1} place left top width height
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll "$PATIENCE" 'dialog_places "$dialog" | grep -q "^$wanted "' ||
        fail "the file dialog names no place '$wanted': $(dialog_places "$dialog" | tr '\n' '|')"
    read -r place left top width height < <(dialog_places "$dialog" | grep "^$wanted ")
    [ "$place" = "$wanted" ] || fail "the file dialog's place '$wanted' went away"
    echo "$((left + width / 2)) $((top + (row - 1) * height + height / 2))"
}

# Clicks a control of the file dialog DIALOG, as dialog_place names it.
click_dialog() { # DIALOG PLACE [N]
    local centre
    centre=$(dialog_place "$@")
    click_at "$1" "${centre% *}" "${centre#* }"
}

# What a message box says, as its window publishes it (xprop escapes \\ and \").
box_text() {
    xprop -id "$1" -notype _CORVINTA_MESSAGE | sed -e 's/^_CORVINTA_MESSAGE = "//' -e 's/"$//' \
        -e 's/\\\\/\x01/g' -e 's/\\"/"/g' -e 's/\x01/\\/g'
}

# Clicks the box ID, as a person gives it the keyboard, and prints the id of the window that then
# has the focus once it is captioned CAPTION (where boxes overlap, the one on top takes it).
focus_box() { # ID CAPTION
    local caption=$2
    xdotool mousemove --window "$1" 4 4 click 1
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll "$PATIENCE" '[ "$(xdotool getwindowfocus getwindowname)" = "$caption" ]' ||
        fail "box '$caption' took no focus; '$(xdotool getwindowfocus getwindowname)' has it"
    xdotool getwindowfocus
}

# What the preview adds under the command when the run replaces NAME, a file that exists (a name
# relative to the work folder, where the program runs): its size and time of change.
replaced_line() { # NAME
    local path=$1 size changed
    [[ $path == /* ]] || path="$WORK/$path"
    size=$(stat -c %s "$path" | sed ':a;s/\B[0-9]\{3\}\>/,&/;ta')
    changed=$(LC_ALL=C date -d "@$(stat -c %Y "$path")" '+%-d %b %Y %H:%M')
    [ "$size" = 1 ] && size="1 byte" || size="$size bytes"
    printf '%s exists (%s, %s) and will be replaced.' "$1" "$size" "$changed"
}

# Waits for a box with this caption, clicks it (the one on top, where boxes overlap) to give it
# the keyboard, checks its text and closes it with Return. A preview whose output exists says so
# under the command: that line must name the file as it stands.
answer_box() {
    local caption=$1 expected=$2 id text before name
    id=$(wait_window "^$caption\$") || fail "no box captioned '$caption'"
    # shellcheck disable=SC2034 # read by the condition that poll evaluates
    before=$(count_windows "^$caption\$")
    id=$(focus_box "$id" "$caption")
    text=$(box_text "$id")
    if [ "$caption" = x ] && [[ $text == "$expected\\n\\n"* ]]; then
        name=${text#"$expected\\n\\n"}
        name=${name% exists (*}
        { [[ $name == /* ]] && [ -e "$name" ]; } || [ -e "$WORK/$name" ] || fail "the preview names '$name', which is not there"
        expected="$expected\\n\\n$(replaced_line "$name")"
    fi
    [ "$text" = "$expected" ] || fail "box '$caption' says '$text', expected '$expected'"
    xdotool key Return
    # shellcheck disable=SC2016 # poll evaluates the condition itself
    poll 100 '[ "$(count_windows "^$caption\$")" -lt "$before" ]' ||
        fail "box '$caption' did not close on Return"
}

# The arguments a recording launcher received, one per line (NUL-separated in the file).
recorded() { tr '\0' '\n' <"$1.args"; }

# Checks that the launcher received exactly these arguments, byte for byte.
expect_args() {
    local launcher=$1
    shift
    [ -f "$launcher.args" ] || fail "$launcher did not run"
    if ! cmp -s "$launcher.args" <(printf '%s\0' "$@"); then
        fail "$launcher received: $(recorded "$launcher" | tr '\n' '|'); expected: $(printf '%s|' "$@")"
    fi
}

# Saves a picture of a window (the main window by default) into the screenshot folder.
shot() {
    local name=$1 id=${2:-${MAIN:-}} geometry
    [ -n "$id" ] || return 0
    mkdir -p "$SHOTS_DIR"
    geometry=$(xwininfo -id "$id" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}')
    import -window root -crop "$geometry" "$SHOTS_DIR/$E2E_NAME-$name.png"
}

# Closes the main window with the window manager's close key, and checks the exit status.
close_program() {
    xdotool mousemove --window "$MAIN" 200 200 key alt+F4
    local status=0
    wait "$PROGRAM_PID" || status=$?
    PROGRAM_PID=""
    [ "$status" -eq 0 ] || fail "the program ended with status $status"
}

start_display

# Where a window stands on the screen, as import's -crop takes it: WIDTHxHEIGHT+X+Y.
window_area() {
    xwininfo -id "$1" | awk '/Absolute upper-left X/{x=$4} /Absolute upper-left Y/{y=$4}
        /Width:/{w=$2} /Height:/{h=$2} END{print w "x" h "+" x "+" y}'
}

# Starts the program, fills the cruncher page's input game.prg and output out.prg, presses
# "Exomize" and answers the preview, which must show LINE: the tool runs from then on.
exomize_game_on_cruncher_page() { # LINE
    start_program "$WORK/app/corvinta"
    show_tab "$TAB_CRUNCHER"
    type_into Edit2 "game.prg"
    type_into Edit3 "out.prg"
    click_control Button1
    answer_box x "$1"
}
