#!/bin/bash
# The window as a person meets it: centred, fixed in size, its pages, a hint, INFO, closing.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
# A stand-in for the desktop's viewer that records what it was asked to open.
mkdir -p "$WORK/stand-ins"
write_recorder "$WORK/stand-ins/xdg-open"
export PATH="$WORK/stand-ins:$PATH"
start_program "$WORK/app/corvinta"

# Centred on the 1280 x 1024 screen, as big as its layout, and the window manager may not
# resize it.
read -r width height <<<"$(form_size)"
left=$(((1280 - width) / 2)) top=$(((1024 - height) / 2))
geometry=$(xwininfo -id "$MAIN")
if ! grep -q "Width: $width" <<<"$geometry" || ! grep -q "Height: $height" <<<"$geometry"; then
    fail "window size: $geometry"
fi
if ! grep -q "Absolute upper-left X:  $left" <<<"$geometry" ||
    ! grep -q "Absolute upper-left Y:  $top" <<<"$geometry"; then
    fail "not centred: $geometry"
fi
xdotool windowsize "$MAIN" 700 600
stays_false 500 "! xwininfo -id $MAIN | grep -q 'Width: $width'" || fail "the window could be resized"
actions=$(xprop -id "$MAIN" _NET_WM_ALLOWED_ACTIONS)
grep -q MINIMIZE <<<"$actions" || fail "cannot be minimised: $actions"
! grep -q MAXIMIZE <<<"$actions" || fail "can be maximised: $actions"
xprop -id "$MAIN" WM_CLASS | grep -q '"corvinta", "Corvinta"' || fail "window class"
xprop -id "$MAIN" WM_ICON_NAME | grep -q '"Corvinta"' || fail "icon name"

# Each tab shows its page.
shot about
show_tab "$TAB_CRUNCHER" && shot cruncher
show_tab "$TAB_CRUNCHER2" && shot cruncher2
show_tab "$TAB_BASIC" && shot basic
for page in about cruncher cruncher2 basic; do
    [ -s "$SHOTS_DIR/window-$page.png" ] || fail "no screenshot of $page"
done
for pair in "about cruncher" "cruncher cruncher2" "cruncher2 basic"; do
    first=${pair% *} second=${pair#* }
    differing=$(compare -metric AE "$SHOTS_DIR/window-$first.png" \
        "$SHOTS_DIR/window-$second.png" null: 2>&1 || true)
    [ "${differing%% *}" -gt 1000 ] || fail "the $second page looks like the $first page"
done

# Resting on sys shows its hint below the pointer; resting on noeffect shows none, not even
# after twice the toolkit's hint delay of 1 s.
# Saves the strip of the screen just below the middle of a control, where a hint shows.
below() { # NAME FILE
    local centre
    centre=$(control_centre "$1")
    import -window root -crop 400x40+$((left + 20))+$((top + ${centre#* } + 6)) "$WORK/$2.png"
}
# True when the strip below NAME, saved as FILE, shows a hint that the strip PLAIN does not.
hint_below() { # NAME FILE PLAIN
    local changed
    below "$1" "$2"
    changed=$(compare -metric AE "$WORK/$3.png" "$WORK/$2.png" null: 2>&1 || true)
    [ "${changed%% *}" -gt 200 ]
}
show_tab "$TAB_CRUNCHER"
xdotool mousemove --window "$MAIN" 300 250  # a place without a hint
wait_still "$MAIN"
below sys plain
below noeffect noeffect-plain
point_at sys
poll "$PATIENCE" "hint_below sys hinted plain" || fail "no hint appeared over sys"
wait_still "$MAIN"
below sys hinted
shot hint-on-sys
# On one line, as on Windows: its height is that of one line of text.
tip_height=$(convert "$WORK/plain.png" "$WORK/hinted.png" -compose difference -composite \
    -threshold 0 -trim -format '%h' info:)
[ "$tip_height" -le 24 ] || fail "the hint of sys is $tip_height pixels high: more than one line"
xdotool mousemove --window "$MAIN" 300 250
poll "$PATIENCE" "! hint_below sys gone plain" || fail "the hint of sys stayed"
point_at noeffect
stays_false 2000 "hint_below noeffect noeffect noeffect-plain" || fail "a hint appeared over noeffect"

# INFO hands the documentation beside the program to the viewer; the window stays usable.
click_control helpbtn
poll 100 "[ -f '$WORK/stand-ins/xdg-open.args' ]" || fail "INFO started no viewer"
expect_args "$WORK/stand-ins/xdg-open" "$WORK/app/corvinta.txt"
show_tab "$TAB_BASIC"
shot after-info
close_program
echo "PASS [$E2E_NAME]"
