# shellcheck shell=sh
# Where the main window's controls are, for the journeys that click them: read from the rows
# that the build writes from the window's layout table (LAYOUT_ROWS, sourced before this file),
# so that no journey types a control's place a second time. Lengths are in pixels at 96 dpi.

# "CONTAINER X Y LEFT TOP WIDTH HEIGHT KIND" of the control NAME: the kind of the page or the
# window ("Form") whose client area holds it (a group box's children lie on the box's page),
# where that client area starts in the window (not counting a page's tab row, whose height each
# toolkit decides), and the control's place, size and kind in that client area.
control_row() {
    printf '%s\n' "$LAYOUT_ROWS" | awk -v name="$1" '
        NF == 7 { parent[$1] = $2; left[$1] = $3; top[$1] = $4; width[$1] = $5; height[$1] = $6
                  kind[$1] = $7 }
        END {
            if (!(name in kind)) {
                print "no control named " name " in the layout rows" > "/dev/stderr"
                exit 1
            }
            x = left[name]; y = top[name]; holder = parent[name]
            while (kind[holder] == "GroupBox") {
                x += left[holder]; y += top[holder]; holder = parent[holder]
            }
            originX = 0; originY = 0
            for (outer = holder; outer != "-"; outer = parent[outer]) {
                originX += left[outer]; originY += top[outer]
            }
            print (holder == "-" ? "Form" : kind[holder]), originX, originY, x, y, width[name],
                height[name], kind[name]
        }'
}

# "LEFT TOP" of a control in the client area of the page or window that holds it.
control_place() {
    control_row "$1" | awk '{ print $4, $5 }'
}

# "WIDTH HEIGHT" of the window's client area.
form_size() {
    control_row Form1 | awk '{ print $6, $7 }'
}

# A length at 96 dpi as the window shows it at DPI: scaled and rounded to the nearest pixel.
scaled_to() { # DPI LENGTH
    echo $((($2 * $1 + 48) / 96))
}
