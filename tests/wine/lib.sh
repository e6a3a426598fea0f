# shellcheck shell=sh
# Shared steps of the end-to-end tests under wine: reading the screen through window_probe,
# waiting for windows, answering boxes as a user would, and screenshots. Sourced by e2e.sh, which
# sets PROBE (the probe program), SHOTS (the screenshot folder) and LOG (wine's messages), and
# sources the layout rows and tests/support/places.sh (where each control is).

readonly POLL_SECONDS=0.1
readonly POLL_TRIES=100 # 10 s

fail() {
    printf "FAIL: %s\n" "$*" >&2
    # XVFB_PID: the server that scripts/test-windows.sh started for the wine tests.
    if [ -n "${XVFB_PID:-}" ] && ! xdpyinfo >/dev/null 2>&1; then
        echo "FAIL: the X server of this test died" >&2
    fi
    import -window root "$SHOTS/failure.png" 2>/dev/null || true
    exit 1
}

# Runs the probe; its lines end in CR LF like every Windows console program's.
probe() {
    wine "$PROBE" "$@" 2>>"$LOG" | tr -d '\r'
}

# Field N (1-based) of a probe line: handle, class, left, top, width, height, centre x, centre y,
# enabled, state, text.
field() {
    printf '%s\n' "$1" | cut -f "$2"
}

# Prints the probe line of the visible window with exactly this caption once there is one.
wait_window() {
    tries=0
    while [ "$tries" -lt "$POLL_TRIES" ]; do
        found=$(probe find "$1" | head -n 1)
        if [ -n "$found" ]; then
            printf '%s\n' "$found"
            return 0
        fi
        sleep "$POLL_SECONDS"
        tries=$((tries + 1))
    done
    fail "no window captioned \"$1\" appeared"
}

wait_gone() {
    tries=0
    while [ -n "$(probe find "$1")" ]; do
        [ "$tries" -lt "$POLL_TRIES" ] || fail "the window \"$1\" stayed open"
        sleep "$POLL_SECONDS"
        tries=$((tries + 1))
    done
}

# The probe line of the visible control of this class whose text (or place) matches.
control_with_text() {
    probe controls "$1" | awk -F '\t' -v class="$2" -v text="$3" \
        '$2 == class && $11 == text { print; exit }'
}

control_at() {
    probe controls "$1" | awk -F '\t' -v class="$2" -v left="$3" -v top="$4" \
        '$2 == class && $3 == left && $4 == top { print; exit }'
}

# The window class that the Windows build gives a control of this kind in the layout rows.
win32_class() {
    case $1 in
    Edit) echo Edit ;;
    Label) echo Static ;;
    PageControl) echo SysTabControl32 ;;
    ComboBox) echo ComboBox ;;
    *) echo Button ;; # check boxes, radio buttons and group boxes are buttons too
    esac
}

click_line() {
    xdotool mousemove "$(field "$1" 7)" "$(field "$1" 8)" click 1
}

# Keys go to the window that has the focus: a click on the caption of the window of this probe
# line gives it the keys, as a person's does; then one of its controls has the focus.
give_keys() { # PROBE_LINE
    xdotool mousemove "$(field "$1" 7)" "$(($(field "$1" 4) + 8))" click 1
    window=$(field "$1" 1)
    tries=0
    until probe controls "$window" | cut -f 1 | grep -qxF "$(field "$(probe focus "$window")" 1)"; do
        [ "$tries" -lt "$POLL_TRIES" ] || fail "the window \"$(field "$1" 11)\" took no keys"
        sleep "$POLL_SECONDS"
        tries=$((tries + 1))
    done
}

answer_box() {
    give_keys "$(wait_window "$1")"
    xdotool key Return
    wait_gone "$1"
}

# The text of the box with this caption (its static text).
box_text() {
    box=$(wait_window "$1")
    probe controls "$(field "$box" 1)" | awk -F '\t' '$2 == "Static" && $11 != "" { print $11 }'
}

expect_equal() {
    [ "$2" = "$3" ] || fail "$1: expected \"$3\", got \"$2\""
}

# Saves a picture of the screen's GEOMETRY (WIDTHxHEIGHT+X+Y) as FILE once it holds still: two
# pictures in a row alike.
still_picture() { # GEOMETRY FILE
    import -window root -crop "$1" "$2.before.png"
    tries=0
    until import -window root -crop "$1" "$2" &&
        [ "$(compare -metric AE "$2" "$2.before.png" null: 2>&1)" = 0 ]; do
        [ "$tries" -lt "$POLL_TRIES" ] || fail "the screen did not hold still"
        mv "$2" "$2.before.png"
        tries=$((tries + 1))
    done
    rm -f "$2.before.png"
}

screenshot() {
    line=$(wait_window "$1")
    geometry="$(field "$line" 5)x$(field "$line" 6)+$(field "$line" 3)+$(field "$line" 4)"
    import -window root -crop "$geometry" "$SHOTS/$2.png"
}

# The Windows path that wine gives a folder of this machine.
windows_path() {
    winepath -w "$1" 2>>"$LOG" | tr -d '\r'
}
