#!/bin/sh
# Records what the real tools write when they refuse a command, tell their version or crunch:
# for each case NAME, the command in NAME.cmd, standard output in NAME.out, standard error in
# NAME.err, the exit status in NAME.status (and for a crunch the output's size in NAME.size).
# The tests of what corvinta reads from the tools' words read them.
# Usage: record.sh DIR_1.1.5 DIR_2.0.11 DIR_3.1.1   (each the src/ folder of a built release)
set -eu
[ $# -eq 3 ] || { echo "usage: $0 DIR_1.1.5 DIR_2.0.11 DIR_3.1.1" >&2; exit 2; }
here=$(cd "$(dirname "$0")" && pwd)
v1=$(cd "$1" && pwd) v2=$(cd "$2" && pwd) v3=$(cd "$3" && pwd)
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT
# A C64 program with "10 SYS2061" and a little data after it.
{ printf '\001\010\013\010\012\000\2362061\000\000\000' && head -c 200 /dev/zero; } >"$scratch/c64.prg"
# A 542-byte VIC-20 program with "10 SYS4109" and bytes that do not crunch.
{
    printf '\001\020\013\020\012\000\2364109\000\000\000'
    LC_ALL=C awk 'BEGIN { srand(3); for (i = 0; i < 528; i++) printf "%c", int(rand() * 256) }'
} >"$scratch/vic.prg"
# A PET 4032 program with "10 SYS1037" at $0401.
{ printf '\001\004\013\004\012\000\2361037\000\000\000' && head -c 100 /dev/zero; } >"$scratch/pet.prg"

record() { # NAME VERSION TOOL ARGUMENT...
    name=$1 dir=$2 tool=$3
    shift 3
    printf '%s %s\n' "$tool" "$*" >"$here/$name.cmd"
    status=0
    (cd "$scratch" && "$dir/$tool" "$@" >"$here/$name.out" 2>"$here/$name.err") || status=$?
    echo "$status" >"$here/$name.status"
}

record exobasic-n-and-N "$v3" exobasic -n10,10 -N c64.prg
record exobasic-n-out-of-range "$v3" exobasic -n99999 c64.prg
record exobasic-unknown-option "$v3" exobasic -o c64.prg
record exobasic-no-input "$v3" exobasic
record exobasic-1.1.5-n-and-N "$v1" exobasic -n10,10 -N c64.prg
record exomizer-3.1.1-bad-target "$v3" exomizer sfx sys -t99 c64.prg
record exomizer-2.0.11-bad-target "$v2" exomizer sfx sys -t99 c64.prg
record exomizer-3.1.1-no-mode "$v3" exomizer
record exomizer-2.0.11-no-mode "$v2" exomizer
record exomizer-1.1.5-no-input "$v1" exomizer
record exomizer-2.0.11-unknown-option "$v2" exomizer mem -P0 c64.prg
record exomizer-3.1.1-unknown-option "$v3" exomizer sfx sys -Z c64.prg
record exomizer-1.1.5-unknown-option "$v1" exomizer -Z c64.prg
record exomizer-1.1.5-r-and-s "$v1" exomizer -r -s sys c64.prg
record exomizer-3.1.1-passes-0 "$v3" exomizer mem -p 0 c64.prg
record exomizer-3.1.1-no-start "$v3" exomizer sfx
record exomizer-2.0.11-no-start "$v2" exomizer sfx
record exomizer-3.1.1-raw-no-input "$v3" exomizer raw -b -r
record exomizer-1.1.5-version "$v1" exomizer -v
record exomizer-2.0.11-version "$v2" exomizer -v
record exomizer-3.1.1-version "$v3" exomizer -v
record exomizer-3.1.1-vic20-larger "$v3" exomizer sfx sys -t20 -o vic.out vic.prg
wc -c <"$scratch/vic.out" >"$here/exomizer-3.1.1-vic20-larger.size"
record exomizer-2.0.11-vic20-larger "$v2" exomizer sfx sys -t20 -o vic.out vic.prg
wc -c <"$scratch/vic.out" >"$here/exomizer-2.0.11-vic20-larger.size"
record exomizer-3.1.1-start-bin "$v3" exomizer sfx bin -o out.prg c64.prg
record exomizer-2.0.11-start-bin "$v2" exomizer sfx bin -o out.prg c64.prg
record exomizer-3.1.1-pet-border-flash "$v3" exomizer sfx sys -t4032 -o out.prg pet.prg
record exomizer-2.0.11-pet-fast-effect "$v2" exomizer sfx sys -t4032 -x1 -o out.prg pet.prg
record exomizer-2.0.11-load-auto "$v2" exomizer mem -l auto -o out.prg c64.prg
