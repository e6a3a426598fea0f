#!/bin/sh
# Starts the cruncher exomizer from PATH with the options of its generation 1.1.x, which the
# window speaks (-s -l -r -4 -n -m -p -o, and -q -v --): a 1.1.x cruncher gets them unchanged,
# a 2.x or 3.x cruncher gets them translated into its mode word and options.
# The name ends in .bat because the window's tool path field points at this file.

readonly REFUSED=2
readonly NOT_FOUND=127
readonly ASK_SECONDS=5 ASK_GRACE_SECONDS=1
readonly TIMED_OUT=124 TIMED_OUT_KILLED=137 # timeout's status when it ended the tool (TERM, KILL)
readonly LINE_FEED='
'
CARRIAGE_RETURN=$(printf '\r')
readonly CARRIAGE_RETURN

# Says on one line (words shown with show_word) why the command line is not run, and ends with a failure status.
refuse() {
    printf 'exo.bat: %s; nothing was run.\n' "$1" >&2
    exit "$REFUSED"
}

# Sets $replaced to $1 with every $2 in it replaced by $3.
replace_all() {
    text=$1 replaced=''
    while :; do
        case $text in
            *"$2"*) replaced=$replaced${text%%"$2"*}$3 && text=${text#*"$2"} ;;
            *) replaced=$replaced$text && return ;;
        esac
    done
}

# Writes a blank and one word as it would be typed to a shell, so that the shown command
# stays on one line and can be typed back: a word of plain characters as it is; a word with
# a line break in $'...' with \n and \r; any other word in '...' with each ' written as '\''.
show_word() {
    case $1 in
        *"$LINE_FEED"* | *"$CARRIAGE_RETURN"*)
            replace_all "$1" "\\" "\\\\" && replace_all "$replaced" "'" "\\'"
            replace_all "$replaced" "$LINE_FEED" '\n' && replace_all "$replaced" "$CARRIAGE_RETURN" '\r'
            printf " \$'%s'" "$replaced" ;;
        '' | *[!A-Za-z0-9_@%+=:,./-]*)
            replace_all "$1" "'" "'\\''" && printf " '%s'" "$replaced" ;;
        *) printf ' %s' "$1" ;;
    esac
}

# Stores the value of an option that takes one (-s -l -m -p -o); the last one given counts.
take_value() {
    case $1 in
        -s) has_sfx=1 sfx_address=$2 ;;
        -l) has_load=1 load_address=$2 ;;
        -m) has_offset=1 max_offset=$2 ;;
        -p) has_passes=1 passes=$2 ;;
        -o) has_out=1 out_name=$2 ;;
    esac
}

# Notes an option that stands alone (-r -4 -n -q -v).
take_flag() {
    case $1 in
        -r) backwards=1 ;;
        -4) plus4=1 ;;
        -n) no_effect=1 ;;
        -q) quiet=1 ;;
        -v) version=1 ;;
    esac
}

# Refuses what exomizer 1.1.x refuses, and what the later generations would read otherwise.
check_combination() {
    modes=$has_sfx$has_load$backwards # one character for each of -s, -l and -r given
    [ ${#modes} -le 1 ] || refuse "-s, -l and -r cannot be used together (exomizer 1.1.x refuses this too)"
    [ -z "$plus4" ] || [ -n "$has_sfx" ] || refuse "-4 needs -s (exomizer 1.1.x refuses it without)"
    [ -z "$no_effect" ] || [ -n "$has_sfx" ] || refuse "-n needs -s (exomizer 1.1.x refuses it without)"
    case $sfx_address in
        -*) refuse "-s took$(show_word "$sfx_address") as its address, which later exomizers would read as an option (is the field beside -s empty?)" ;;
    esac
}

if ! command -v exomizer >/dev/null 2>&1; then
    echo 'exo.bat: exomizer is not installed (not found on PATH); install it on PATH, where exo.bat runs every generation, or use "browse" on the cruncher page to point the exomizer path field at an exomizer of generation 1.1.x (a 2.x or 3.x one belongs on PATH or on the 2.x page).' >&2
    exit "$NOT_FOUND"
fi

# Started without arguments, each generation prints its usage, and so tells which it is:
#   2.x and 3.x print "usage: exomizer level|mem|sfx|raw|desfx [option]... infile[,<address>]...",
#     recognised by the mode words "level|mem|sfx", which 1.1.x never prints;
#   1.1.x prints "usage: exomizer [option]... infile[,<address>]..." and its option list, with
#     the line "  -s <address> adds basic-line and decruncher ...", recognised by "-s <address>".
# The question is bounded: a tool that hangs when started bare does not hang the run with it.
usage=$(if command -v timeout >/dev/null 2>&1; then
    timeout -k "$ASK_GRACE_SECONDS" "$ASK_SECONDS" exomizer </dev/null 2>&1
else
    exomizer </dev/null 2>&1
fi)
case $? in
    "$TIMED_OUT" | "$TIMED_OUT_KILLED") refuse "cannot tell which generation exomizer is: started without arguments to show its usage, it did not end within $ASK_SECONDS seconds" ;;
esac
case $usage in
    *'level|mem|sfx'*) ;;
    *'-s <address>'*) exec exomizer "$@" ;;
    *) refuse "cannot tell which generation exomizer is: started without arguments it names neither the modes level|mem|sfx nor the option -s <address>" ;;
esac

# Every setting starts unset, whatever the environment holds under the same names.
has_sfx='' sfx_address='' has_load='' load_address='' backwards='' plus4='' no_effect=''
has_offset='' max_offset='' has_passes='' passes='' has_out='' out_name='' quiet='' version=''

# Read the 1.1.x options as exomizer itself reads them: one option per word; a value glued to
# its option (-ssys) or in the next word whatever that holds (-s sys); options may follow the
# input files; after "--" every word is an input file. The input files stay in "$@", in order.
waiting=
ended=
for word do
    shift
    if [ -n "$waiting" ]; then
        take_value "$waiting" "$word"
        waiting=
        continue
    fi
    if [ -n "$ended" ]; then
        set -- "$@" "$word"
        continue
    fi
    case $word in
        --) ended=1 ;;
        -[slmpo]) waiting=$word ;;
        -[slmpo]?*) value=${word#-?} && take_value "${word%"$value"}" "$value" ;;
        -[r4nqv]) take_flag "$word" ;;
        -*) refuse "unknown option$(show_word "$word") (exomizer 1.1.x knows -s -l -r -4 -n -m -p -o -q -v --)" ;;
        *) set -- "$@" "$word" ;;
    esac
done
[ -z "$waiting" ] || refuse "option $waiting needs a value"
check_combination

# Build the 2.x/3.x command line from its end: options go before the input files.
[ -z "$ended" ] || set -- -- "$@"
[ -z "$version" ] || set -- -v "$@"
[ -z "$quiet" ] || set -- -q "$@"
[ -z "$has_out" ] || set -- -o "$out_name" "$@"
[ -z "$has_passes" ] || set -- -p "$passes" "$@"
[ -z "$has_offset" ] || set -- -m "$max_offset" "$@"
[ -z "$no_effect" ] || set -- -n "$@"
[ -z "$plus4" ] || set -- -t4 "$@"
if [ -n "$has_sfx" ]; then
    set -- sfx "$sfx_address" "$@"
elif [ -n "$backwards" ]; then
    set -- level "$@"
elif [ -z "$has_load" ]; then
    set -- mem -l none "$@"
elif [ "$load_address" = auto ]; then
    set -- mem "$@"
else
    set -- mem -l "$load_address" "$@"
fi

{
    printf 'exo.bat: running exomizer'
    for word do show_word "$word"; done
    printf '\n'
} >&2
exec exomizer "$@"
