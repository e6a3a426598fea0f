#!/bin/bash
# The program keeps nothing between runs: using the window and the file dialog (tabs, a tooltip,
# typing, the dialog's preview switch and a favourite added) writes no toolkit preference file
# into HOME, and, run as root, nothing under the system's configuration folder. The program runs
# under strace, which shows every file it opens for writing and every folder it makes.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

command -v strace >/dev/null || fail "strace is not installed (scripts/install-deps.sh test)"
install_program "$WORK/app"
mkdir -p "$WORK/home"

cat >"$WORK/traced" <<SCRIPT
#!/bin/sh
exec strace -f --seccomp-bpf -e trace=open,openat,creat,mkdir,mkdirat,rename,renameat2 \
    -o "$WORK/trace" "$WORK/app/corvinta"
SCRIPT
chmod 755 "$WORK/traced"
HOME="$WORK/home" start_program "$WORK/traced"

show_tab "$TAB_CRUNCHER"
point_at sys
type_into Edit2 "game.prg"
click_control br_out
dialog=$(wait_window '^Open$') || fail "the file dialog did not open"
click_dialog "$dialog" preview
click_dialog "$dialog" preview
xdotool key --clearmodifiers alt+a # Favorites: add the folder shown
shot dialog "$dialog"
click_dialog "$dialog" cancel
poll 100 "window_gone '^Open\$'" || fail "cancel did not close the dialog"
close_program

saved=$(find "$WORK/home" -name '*.prefs' -o -name .fltk)
[ -z "$saved" ] || fail "preference files were written into HOME: $saved"
# A write that succeeded: an open for writing or a folder made, with no error in its result.
written=$(grep -E '(O_WRONLY|O_RDWR|O_CREAT|creat\(|mkdir|rename)' "$WORK/trace" |
    grep -vE '= -1 ' | grep -E 'fltk|\.prefs' || true)
[ -z "$written" ] || fail "the toolkit saved preferences: $written"
echo "PASS [$E2E_NAME]"
