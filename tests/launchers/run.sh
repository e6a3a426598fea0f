#!/bin/bash
# Checks the launchers exo.bat and exob.bat with stand-in tools on a private PATH: the exact
# arguments that each generation of the cruncher receives, the refusals, the exit statuses.
# Usage: run.sh DIST_DIR (the folder that holds the launchers).
# shellcheck disable=SC2016 # the tables hold literal $ signs on purpose
set -u

readonly REFUSED=2
readonly NOT_FOUND=127
readonly SEGV_STATUS=139 # 128 + signal 11, as a shell reports a tool killed by SIGSEGV

dist=$(cd "${1:?usage: run.sh DIST_DIR}" && pwd)
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work" || exit 1
touch game.prg other.prg # something for a stray glob to match
failures=0

fail() {
    printf 'FAIL %s: %s\n' "$1" "$2"
    failures=$((failures + 1))
}

# A stand-in tool: started bare it prints the usage text of its kind (and ends with status 1,
# which the launcher must ignore); otherwise it records its arguments NUL-separated in
# $RECORD and ends with $STANDIN_STATUS, or kills itself with SIGSEGV for "crash".
# It uses shell builtins only, so that PATH can hold nothing but the stand-ins.
make_standin() { # folder, tool name, usage text
    mkdir -p "$work/$1"
    cat >"$work/$1/$2" <<STANDIN
#!/bin/sh
if [ \$# -eq 0 ]; then
    printf '%s\n' '$3'
    exit 1
fi
printf '%s\0' "\$@" >"\$RECORD"
[ "\${STANDIN_STATUS:-0}" != crash ] || kill -SEGV \$\$
exit "\${STANDIN_STATUS:-0}"
STANDIN
    chmod +x "$work/$1/$2"
}
make_standin old exomizer 'usage: exomizer [option]... infile[,<address>]...
  -r           writes the outfile backwards without load address
  -l <address> adds load address to the outfile, using "auto" as <address>
  -s <address> adds basic-line and decruncher that exits with a jmp <address>
  -o <outname> sets the outfile name, default is "a.prg"'
make_standin new exomizer 'exomizer: no command given.
usage: exomizer level|mem|sfx|raw|desfx [option]... infile[,<address>]...
  see the individual commands for more help.'
make_standin odd exomizer 'exomizer 9.0, try --help'
make_standin basic exobasic 'usage: exobasic [option]... infile'
mkdir -p "$work/empty"

# Runs a launcher with PATH holding only the given stand-in folder; sets $status, leaves
# the tool's record in $work/record (absent when the tool did not run) and stderr in $work/err.
launch() { # stand-in folder, launcher, arguments...
    local folder=$1 launcher=$2
    shift 2
    rm -f "$work/record"
    # The subshell, silenced, is the one that reports a tool killed by a signal.
    status=$( (PATH="$work/$folder" RECORD="$work/record" "$dist/$launcher" "$@" 2>"$work/err" >/dev/null
        echo $?) 2>/dev/null)
}

# Checks that the tool ran with exactly the given arguments and ended well.
expect_ran() { # case name, expected arguments...
    local name=$1
    shift
    printf '%s\0' "$@" >"$work/expected"
    if [ "$status" -ne 0 ]; then
        fail "$name" "status $status, stderr: $(cat "$work/err")"
    elif ! cmp -s "$work/expected" "$work/record" 2>/dev/null; then
        fail "$name" "got [$(tr '\0' '|' <"$work/record" 2>/dev/null)], want [$(tr '\0' '|' <"$work/expected")]"
    fi
}

# Checks a refusal: a failure status, one line on stderr holding the reason, the tool not run.
expect_refused() { # case name, part of the reason
    if [ "$status" -ne "$REFUSED" ] || [ -e "$work/record" ]; then
        fail "$1" "status $status, tool ran: $([ -e "$work/record" ] && echo yes || echo no)"
    elif [ "$(grep -c '' "$work/err")" -ne 1 ] || ! grep -qF -- "$2" "$work/err"; then
        fail "$1" "stderr should be one line with \"$2\", is: $(cat "$work/err")"
    fi
}

# One row of the table: the window's 1.1.x arguments, "::", then what 2.x/3.x must receive,
# or "refused" and part of the reason. A 1.1.x cruncher always receives the arguments as given.
row() { # case name, arguments..., ::, expected...
    local name=$1 args=() expected=()
    shift
    while [ "$1" != "::" ]; do args+=("$1") && shift; done
    shift
    expected=("$@")
    launch old exo.bat "${args[@]}"
    expect_ran "$name (1.1.x)" "${args[@]}"
    [ -s "$work/err" ] && fail "$name (1.1.x)" "unexpected stderr: $(cat "$work/err")"
    launch new exo.bat "${args[@]}"
    if [ "${expected[0]}" = refused ]; then
        expect_refused "$name (3.x)" "${expected[1]}"
        return
    fi
    expect_ran "$name (3.x)" "${expected[@]}"
    if [ "$(grep -c '' "$work/err")" -ne 1 ] || ! grep -q '^exo.bat: running exomizer ' "$work/err"; then
        fail "$name (3.x)" "the translated command should be one line on stderr, is: $(cat "$work/err")"
    fi
}

row 'page defaults' -ssys -oout.prg game.prg :: sfx sys -o out.prg game.prg
row 'no box ticked' -oout.prg game.prg :: mem -l none -o out.prg game.prg
row '-n alone' -n -oout.prg game.prg :: refused '-n needs -s'
row '-4 alone' -4 -oout.prg game.prg :: refused '-4 needs -s'
row '-r alone' -r -oout.prg game.prg :: level -o out.prg game.prg
row '-l alone, auto' -lauto -oout.prg game.prg :: mem -o out.prg game.prg
row '-l alone, an address' -l0x0801 -oout.prg game.prg :: mem -l 0x0801 -o out.prg game.prg
row '-m alone' -m1024 -oout.prg game.prg :: mem -l none -m 1024 -o out.prg game.prg
row '-p alone' -p5 -oout.prg game.prg :: mem -l none -p 5 -o out.prg game.prg
row 'every box ticked' -ssys -n -4 -r -lauto -m1024 -p5 -oout.prg game.prg \
    :: refused '-s, -l and -r cannot be used together'
row 'every box that goes with -s' -ssys -n -4 -m1024 -p5 -oout.prg game.prg \
    :: sfx sys -t4 -n -m 1024 -p 5 -o out.prg game.prg
row '-s with -l' -ssys -lauto -oout.prg game.prg :: refused 'cannot be used together'
row '-r with -l' -r -l0x0801 -oout.prg game.prg :: refused 'cannot be used together'
row 'separate values' -s 0x1000 -m 256 -p 3 -o out.prg game.prg \
    :: sfx 0x1000 -m 256 -p 3 -o out.prg game.prg
row 'separate -l auto' -l auto -o out.prg game.prg :: mem -o out.prg game.prg
row 'names with spaces' -ssys '-omy out.prg' 'my game.prg' 'b  c.prg' \
    :: sfx sys -o 'my out.prg' 'my game.prg' 'b  c.prg'
row 'a $ and a quote in one word' '-s$1001' "-oit's.prg" "\$HOME's \"game\".prg" \
    :: sfx '$1001' -o "it's.prg" "\$HOME's \"game\".prg"
row 'inputs beginning with an empty word' -ssys -oout.prg '' game.prg \
    :: sfx sys -o out.prg '' game.prg
row 'any bytes, never globbed' -ssys '-o*' $'tab\there\nline\xff.prg' '*.prg' \
    :: sfx sys -o '*' $'tab\there\nline\xff.prg' '*.prg'
row 'inputs with load addresses' -ssys -oout.prg game.prg 'other.prg,0x4000' \
    :: sfx sys -o out.prg game.prg other.prg,0x4000
row 'options after the inputs' game.prg -ssys -oout.prg :: sfx sys -o out.prg game.prg
row 'a value that looks like an option' -ssys -o -x.prg game.prg :: sfx sys -o -x.prg game.prg
row '-q, -v and --' -q -v -ssys -oout.prg -- -odd.prg game.prg \
    :: sfx sys -o out.prg -q -v -- -odd.prg game.prg
row 'empty field beside -s' -s -oout.prg game.prg :: refused '-s took -oout.prg as its address'
row 'an unknown option holding a line break' $'-x\ny' game.prg :: refused "unknown option \$'-x\\ny' ("
row 'unknown option' -x -oout.prg game.prg :: refused 'unknown option -x ('
row 'two options in one word' -rn -oout.prg game.prg :: refused 'unknown option -rn ('
row 'a lone dash' -ssys -oout.prg - :: refused 'unknown option - ('
row 'option missing its value' -ssys game.prg -o :: refused 'option -o needs a value'

# The translated command as shown on stderr, quoted so that it could be typed back.
launch new exo.bat -ssys "-oit's out.prg" game.prg
grep -qxF "exo.bat: running exomizer sfx sys -o 'it'\\''s out.prg' game.prg" "$work/err" ||
    fail 'shown command' "$(cat "$work/err")"
launch new exo.bat -ssys -oout.prg $'two\nlines \\ it\'s.prg'
grep -qxF "exo.bat: running exomizer sfx sys -o out.prg \$'two\\nlines \\\\ it\\'s.prg'" "$work/err" ||
    fail 'shown command with a line break' "$(cat "$work/err")"

# A cruncher that tells no known generation is not guessed at.
launch odd exo.bat -ssys -oout.prg game.prg
expect_refused 'unknown generation' 'cannot tell which generation'

# A cruncher that hangs when started bare is asked for its generation for a few seconds only,
# then nothing runs. It waits on a pipe that nobody opens, and timeout is on its PATH.
mkdir -p "$work/hung"
mkfifo "$work/never"
printf '#!/bin/sh\n[ $# -gt 0 ] || read -r line <"%s"\nprintf run >"$RECORD"\n' "$work/never" \
    >"$work/hung/exomizer"
chmod +x "$work/hung/exomizer"
ln -s "$(command -v timeout)" "$work/hung/timeout"
launch hung exo.bat -ssys -oout.prg game.prg
expect_refused 'hanging generation question' 'cannot tell which generation exomizer is: started without arguments to show its usage, it did not end within 5 seconds'

# The BASIC tool gets its arguments unchanged.
launch basic exob.bat game.prg
expect_ran 'exobasic, page defaults' game.prg
launch basic exob.bat -n10,10 -N -p -t -r -4 -c game.prg
expect_ran 'exobasic, every box' -n10,10 -N -p -t -r -4 -c game.prg
launch basic exob.bat '' $'my \'$HOME\'\n*.prg'
expect_ran 'exobasic, any bytes' '' $'my \'$HOME\'\n*.prg'

# A missing tool: status 127 and one line that says what to do; for the cruncher, which
# generation "browse" needs and where the later ones belong.
for case in 'exo.bat=generation 1.1.x (a 2.x or 3.x one belongs on PATH or on the 2.x page)' \
    'exob.bat=the Exobasic page'; do
    launcher=${case%%=*} advice=${case#*=}
    launch empty "$launcher" -ssys -oout.prg game.prg
    if [ "$status" -ne "$NOT_FOUND" ] || [ "$(grep -c '' "$work/err")" -ne 1 ] ||
        ! grep -q 'not installed.*"browse"' "$work/err" || ! grep -qF "$advice" "$work/err"; then
        fail "$launcher, tool missing" "status $status, stderr: $(cat "$work/err")"
    fi
done

# The tool's own status comes back, a crash included.
for kind in 'old exo.bat' 'new exo.bat' 'basic exob.bat'; do
    for tool_status in 3:3 crash:$SEGV_STATUS; do
        # shellcheck disable=SC2086 # $kind is the folder and the launcher
        STANDIN_STATUS=${tool_status%%:*} launch $kind -ssys -oout.prg game.prg
        [ "$status" -eq "${tool_status##*:}" ] ||
            fail "$kind, tool status ${tool_status%%:*}" "came back as $status"
    done
done

if [ "$failures" -ne 0 ]; then
    echo "$failures launcher checks failed"
    exit 1
fi
echo "all launcher checks passed"
