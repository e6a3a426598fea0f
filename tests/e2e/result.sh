#!/bin/bash
# The result in numbers under "finished": a stand-in cruncher that writes an output of known
# size gives its size against the inputs'; one that ends with status 0 but writes nothing, or
# leaves an old output as it was, gives an error. The BASIC page weighs <input>.out.prg against
# its input.
# shellcheck source=tests/e2e/lib.sh
source "$(dirname "$0")/lib.sh"

install_program "$WORK/app"
# A stand-in for a tool: writes as many bytes as NAME.size holds (nothing without it) to the
# file named by -o, or to <input>.out.prg when it is given no -o.
write_stand_in() {
    cat >"$1" <<'SCRIPT'
#!/bin/sh
output=
for argument in "$@"; do
    case $argument in
        -o?*) output=${argument#-o} ;;
        -*) ;;
        *) input=$argument ;;
    esac
done
[ -n "$output" ] || output="$input.out.prg"
[ -f "$0.size" ] && head -c "$(cat "$0.size")" /dev/zero >"$output"
exit 0
SCRIPT
    chmod 755 "$1"
}
write_stand_in "$WORK/app/exo.bat"
write_stand_in "$WORK/app/exob.bat"
# A C64 program of 2,000 bytes that starts with "10 SYS2061", as -ssys needs, and 569 bytes more.
{ printf '\001\010\013\010\012\000\2362061\000\000\000' && head -c 1986 /dev/zero; } >"$WORK/gameA.prg"
head -c 569 /dev/zero >"$WORK/gameC.prg"
start_program "$WORK/app/corvinta"
show_tab "$TAB_CRUNCHER"

type_into Edit2 "gameA.prg gameC.prg"
type_into Edit3 "out.prg"
echo 1444 >"$WORK/app/exo.bat.size"
click_control Button1
answer_box x "$WORK/app/exo.bat -ssys -oout.prg gameA.prg gameC.prg"
id=$(wait_window '^ok$') || fail "no notice"
shot numbers "$id"
answer_box ok 'finished\n\nout.prg: 1,444 bytes from 2,569 (56%)'
[ "$(wc -c <"$WORK/out.prg")" -eq 1444 ] || fail "the stand-in wrote no output"

# The same output left as it was by a run that writes nothing, an hour later.
rm "$WORK/app/exo.bat.size"
touch -d '1 hour ago' "$WORK/out.prg"
click_control Button1
answer_box x "$WORK/app/exo.bat -ssys -oout.prg gameA.prg gameC.prg"
answer_box Error "The tool ended with status 0 but wrote no output file: out.prg."

# A run that writes nothing at all.
type_into Edit3 "new.prg"
click_control Button1
answer_box x "$WORK/app/exo.bat -ssys -onew.prg gameA.prg gameC.prg"
answer_box Error "The tool ended with status 0 but wrote no output file: new.prg."
[ ! -e "$WORK/new.prg" ] || fail "the stand-in wrote new.prg"

show_tab "$TAB_BASIC"
type_into Edit10 "gameA.prg"
echo 1776 >"$WORK/app/exob.bat.size"
click_control basic_exomize
answer_box x "$WORK/app/exob.bat gameA.prg"
answer_box ok 'finished\n\ngameA.prg.out.prg: 1,776 bytes from 2,000 (89%)'
close_program
echo "PASS [$E2E_NAME]"
