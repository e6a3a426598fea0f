#!/bin/sh
# Records what the real crunchers print about where their result lands, as the C++ header that
# the table tests read: tests/unit/commands/layouts/record.sh EXOMIZER-2.0.11 EXOMIZER-3.1.1 >
# tests/unit/commands/layouts/ToolLayoutTexts.h. The programs crunched are made here, the same
# every time: BASIC programs with one SYS line and filler code for the C64, Plus/4, VIC-20 and
# C128, a machine-code program at $2000 for the Atari and one at $0300 for the C64.
set -eu
old=$1
new=$2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
python3 - <<'PY'
import random
random.seed(35)
filler = b'\xa9\x00\x8d\x20\xd0\x60ABCDEFGH'
def code(size):
    return bytes(random.choice(filler) for _ in range(size))
def basic(load, size):
    text = b'\x9e' + str(load + 13).encode().rjust(5, b' ')
    after = load + 4 + len(text) + 1
    head = after.to_bytes(2, 'little') + (10).to_bytes(2, 'little') + text + b'\0\0\0'
    return load.to_bytes(2, 'little') + head + code(size)
open('c64-46k.prg', 'wb').write(basic(0x0801, 46000))
open('c64.prg', 'wb').write(basic(0x0801, 3000))
open('plus4.prg', 'wb').write(basic(0x1001, 8000))
open('vic20.prg', 'wb').write(basic(0x1001, 3000))
open('c128.prg', 'wb').write(basic(0x1c01, 8000))
open('atari.prg', 'wb').write((0x2000).to_bytes(2, 'little') + code(4000))
open('at0300.prg', 'wb').write((0x0300).to_bytes(2, 'little') + code(1500))
PY
# One fixture: its name, the tool, then the words after the tool's name.
record() {
    name=$1
    tool=$2
    shift 2
    printf '\n// exomizer %s\n' "$*"
    printf 'inline constexpr const char* %s = R"(' "$name"
    "$tool" "$@" 2>&1 |
        awk '/^Memory layout/ { table = 1 } table || /^ (Reading|The load address|Target is|Writing)/'
    printf ')";\n'
}
echo '// What exomizer 2.0.11 and 3.1.1 print about where a result lands, made by record.sh.'
echo '// Each text keeps the lines that name addresses, and every line from "Memory layout" on.'
echo '#pragma once'
for pair in "v2:$old" "v3:$new"; do
    v=${pair%%:*}
    tool=${pair#*:}
    record "${v}C64Large" "$tool" sfx sys -t64 -o out.prg -- c64-46k.prg
    record "${v}C64NoEffect" "$tool" sfx sys -t64 -n -o out.prg -- c64.prg
    record "${v}Plus4" "$tool" sfx sys -t4 -o out.prg -- plus4.prg
    record "${v}Vic20" "$tool" sfx sys -t20 -o out.prg -- vic20.prg
    record "${v}C128" "$tool" sfx sys -t128 -o out.prg -- c128.prg
    record "${v}Atari" "$tool" sfx 0x2000 -t168 -o out.prg -- atari.prg
    record "${v}At0300" "$tool" sfx 0x0300 -t64 -o out.prg -- at0300.prg
    record "${v}Settings" "$tool" sfx sys -t64 -Di_ram_exit=0x35 -Di_irq_exit=0 \
        -Di_table_addr=0xc000 -o out.prg -- c64.prg
    record "${v}LoadAddress" "$tool" sfx sys -t64 -Di_load_addr=0x2000 -o out.prg -- c64.prg
    record "${v}Mem" "$tool" mem -o out.prg -- c64.prg
    record "${v}Level" "$tool" level -o out.prg -- c64.prg
    record "${v}Raw" "$tool" raw -o out.bin -- c64.prg
done
