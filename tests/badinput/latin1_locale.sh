#!/bin/bash
# Under a Latin-1 locale, a file whose name is not valid UTF-8 (caf\xe9.prg), picked from the
# file dialog's list, reaches the tool byte for byte as it is on disk.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/../e2e/lib.sh"

readonly LATIN1=en_US.ISO-8859-1

# The locale must exist on this machine; Debian generates it from the list in /etc/locale.gen.
locale -a | grep -qix 'en_US.iso88591' || {
    "$E2E_ROOT/scripts/need-packages.sh" locales
    sed -i 's/^# *\(en_US ISO-8859-1\)$/\1/' /etc/locale.gen
    locale-gen >/dev/null
    locale -a | grep -qix 'en_US.iso88591' || fail "the locale $LATIN1 could not be generated"
}

install_program "$WORK/app"
EXO="$WORK/app/exo.bat"
mkdir -p "$WORK/data"
latin1_name="$WORK/data/caf"$'\xe9'".prg"
touch "$latin1_name"
export LC_ALL=$LATIN1 LC_CTYPE=$LATIN1 LANG=$LATIN1
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit3 "out.prg"

click_control br_addf
dialog=$(wait_window '^Open$') || fail "the file dialog did not open"
pick_only_file "$dialog" "$WORK/data/" latin1-picked
click_control Button1
id=$(wait_window '^x$') || fail "no preview"
xdotool mousemove --window "$id" 4 4 click 1 key Return
# The recorder writes an empty output; the input is empty too.
answer_box ok 'finished\n\nout.prg: 0 bytes from 0'
expect_args "$EXO" -ssys -oout.prg "$latin1_name"
close_program
echo "PASS [$E2E_NAME]"
