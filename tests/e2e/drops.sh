#!/bin/bash
# Files dropped from another program (a text/uri-list, as a file manager drags them) and plain
# text dropped on the fields: a path field takes the file, an input list adds each file as "add
# input" does, an option value takes no file; names are decoded to their bytes and quoted.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
mkdir -p "$WORK/tools" "$WORK/data"
TOOL="$WORK/tools/my exo.bat"
write_recorder "$TOOL"
spaced="$WORK/data/a b.prg"
latin1="$WORK/data/caf"$'\xe9'".prg"
output="$WORK/data/r"$'\xe9'"sult.prg"
touch "$spaced" "$latin1"

start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"
type_into Edit2 "game.prg"
type_into Edit3 "out.prg"

# Drops a file URI list as a file manager writes it: each URI percent-encoded, each line ended by
# CR LF. The last argument names the control.
drop_files_at() {
    local list
    printf -v list 'file://%s\r\n' "${@:1:$#-1}"
    drop_at "$list" "${@: -1}"
}

drop_files_at "$WORK/tools/my%20exo.bat" Edit1                           # the tool's path: replaced
drop_files_at "$WORK/data/a%20b.prg" "$WORK/data/caf%E9.prg" Edit2       # input list: both added
drop_files_at "$WORK/data/r%e9sult.prg" Edit3                            # output: replaced
drop_files_at "$WORK/data/a%20b.prg" Edit4                              # option value: nothing
drop_at $'http://example.org/x.prg\r\nfile://elsewhere/x.prg\r\n' Edit3   # not local: nothing
type_into Edit4 ""
drop_at $'0x1001\nrm -rf /' Edit4                                        # text: its first line
shot dropped

click_control Button1
id=$(wait_window '^x$') || fail "no preview"
answer_box x "$(box_text "$id")"
answer_box ok "finished"
expect_args "$TOOL" -s0x1001 "-o$output" game.prg "$spaced" "$latin1"
[ "$(runs "$WORK/app/exo.bat")" -eq 0 ] || fail "the default tool ran instead of the dropped one"
close_program
echo "PASS [$E2E_NAME]"
