// What exomizer 2.0.11 and 3.1.1 print about where a result lands, made by record.sh.
// Each text keeps the lines that name addresses, and every line from "Memory layout" on.
#pragma once

// exomizer sfx sys -t64 -o out.prg -- c64-46k.prg
inline constexpr const char* v2C64Large = R"( Reading "c64-46k.prg", loading from $0801 to $BBBE.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $7502.
Memory layout:   |Start |End   |
 Crunched data   | $07E7| $73DB|
 Decrunched data | $0801| $BBBE|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01B0| and $9F,$A7,$AE,$AF
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $38|   $37|
 IRQ enabled |     1|     0|     1|
)";

// exomizer sfx sys -t64 -n -o out.prg -- c64.prg
inline constexpr const char* v2C64NoEffect = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $109D.
Memory layout:   |Start |End   |
 Crunched data   | $07FE| $0F9A|
 Decrunched data | $0801| $13C6|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A6| and $9F,$A7,$AE,$AF
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx sys -t4 -o out.prg -- plus4.prg
inline constexpr const char* v2Plus4 = R"( Reading "plus4.prg", loading from $1001 to $2F4E.
 Target is self-decrunching plus4 executable,
 Writing "out.prg" as prg, saving from $1001 to $2464.
Memory layout:   |Start |End   |
 Crunched data   | $0FE7| $2345|
 Decrunched data | $1001| $2F4E|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01AB| and $2D,$A7,$9D,$9E
 Decrunch effect writes to $0BE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $00|   $00|   $00|
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx sys -t20 -o out.prg -- vic20.prg
inline constexpr const char* v2Vic20 = R"( Reading "vic20.prg", loading from $1001 to $1BC6.
 Target is self-decrunching Vic20 executable,
 Writing "out.prg" as prg, saving from $1001 to $18A7.
Memory layout:   |Start |End   |
 Crunched data   | $0FFF| $179F|
 Decrunched data | $1001| $1BC6|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A9| and $9F,$A7,$AE,$AF
 Decrunch effect writes to $97F9.
Decruncher:  |Enter |During|Exit  |
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx sys -t128 -o out.prg -- c128.prg
inline constexpr const char* v2C128 = R"( Reading "c128.prg", loading from $1C01 to $3B4E.
 Target is self-decrunching C128 executable,
 Writing "out.prg" as prg, saving from $1C01 to $305B.
Memory layout:   |Start |End   |
 Crunched data   | $1BFE| $2F52|
 Decrunched data | $1C01| $3B4E|
 Decrunch table  | $0B00| $0B9C|
 Decruncher      | $00FD| $01A9| and $9F,$A7,$AE,$AF
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $00|   $00|   $00|
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx 0x2000 -t168 -o out.prg -- atari.prg
inline constexpr const char* v2Atari = R"( Reading "atari.prg", loading from $2000 to $2FA0.
 Target is self-decrunching Atari 400/800 XL/XE executable,
 Writing "out.prg" as xex, saving from $2000 to $2ADF.
Memory layout:   |Start |End   |
 Crunched data   | $1FFE| $29E6|
 Decrunched data | $2000| $2FA0|
 Decrunch table  | $0600| $069C|
 Decruncher      | $00FD| $01A9| and $F8,$F7,$F9,$FA
 Decrunch effect writes to $D017.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $FF|   $FF|   $FF|
 IRQ enabled |     1|     1|     1|
 NMI enabled |   $40|   $40|   $40|
)";

// exomizer sfx 0x0300 -t64 -o out.prg -- at0300.prg
inline constexpr const char* v2At0300 = R"( Reading "at0300.prg", loading from $0300 to $08DC.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $0D08.
Memory layout:   |Start |End   |
 Crunched data   | $02FE| $06F5|
 Decrunched data | $0300| $08DC|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A9| and $9F,$A7,$AE,$AF
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     0|     0|
)";

// exomizer sfx sys -t64 -Di_ram_exit=0x35 -Di_irq_exit=0 -Di_table_addr=0xc000 -o out.prg -- c64.prg
inline constexpr const char* v2Settings = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $10A5.
Memory layout:   |Start |End   |
 Crunched data   | $07E7| $0F83|
 Decrunched data | $0801| $13C6|
 Decrunch table  | $C000| $C09C|
 Decruncher      | $00FD| $01AD| and $9F,$A7,$AE,$AF
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $35|
 IRQ enabled |     1|     0|     0|
)";

// exomizer sfx sys -t64 -Di_load_addr=0x2000 -o out.prg -- c64.prg
inline constexpr const char* v2LoadAddress = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $2000 to $289F.
Memory layout:   |Start |End   |
 Crunched data   | $07E7| $0F83|
 Decrunched data | $0801| $13C6|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A9| and $9F,$A7,$AE,$AF
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     1|     1|
)";

// exomizer mem -o out.prg -- c64.prg
inline constexpr const char* v2Mem = R"( Reading "c64.prg", loading from $0801 to $13C6.
 The load address is $07FE - $0F9D.
 Writing "out.prg" as prg, saving from $07FE to $0F9D.
)";

// exomizer level -o out.prg -- c64.prg
inline constexpr const char* v2Level = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Writing 1951 bytes to "out.prg".
)";

// exomizer raw -o out.bin -- c64.prg
inline constexpr const char* v2Raw = R"( Reading 3015 bytes from "c64.prg".
 Writing 1957 bytes to "out.bin".
)";

// exomizer sfx sys -t64 -o out.prg -- c64-46k.prg
inline constexpr const char* v3C64Large = R"( Reading "c64-46k.prg", loading from $0801 to $BBBE.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $74EE.
Memory layout:   |Start |End   |
 Crunched data   | $07E7| $73B8|
 Decrunched data | $0801| $BBBE|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01AC| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $38|   $37|
 IRQ enabled |     1|     0|     1|
)";

// exomizer sfx sys -t64 -n -o out.prg -- c64.prg
inline constexpr const char* v3C64NoEffect = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $10AE.
Memory layout:   |Start |End   |
 Crunched data   | $07FF| $0F9D|
 Decrunched data | $0801| $13C6|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A2| and $A7,$9E,$9F,$AE,$AF,$A8
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx sys -t4 -o out.prg -- plus4.prg
inline constexpr const char* v3Plus4 = R"( Reading "plus4.prg", loading from $1001 to $2F4E.
 Target is self-decrunching plus4 executable,
 Writing "out.prg" as prg, saving from $1001 to $2479.
Memory layout:   |Start |End   |
 Crunched data   | $0FE7| $234B|
 Decrunched data | $1001| $2F4E|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A7| and $DC,$D8,$D9,$DA,$DB,$DD
 Decrunch effect writes to $0BE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $00|   $00|   $00|
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx sys -t20 -o out.prg -- vic20.prg
inline constexpr const char* v3Vic20 = R"( Reading "vic20.prg", loading from $1001 to $1BC6.
 Target is self-decrunching Vic20 executable,
 Writing "out.prg" as prg, saving from $1001 to $18BB.
Memory layout:   |Start |End   |
 Crunched data   | $0FFF| $17A4|
 Decrunched data | $1001| $1BC6|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A5| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $97F9.
Decruncher:  |Enter |During|Exit  |
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx sys -t128 -o out.prg -- c128.prg
inline constexpr const char* v3C128 = R"( Reading "c128.prg", loading from $1C01 to $3B4E.
 Target is self-decrunching C128 executable,
 Writing "out.prg" as prg, saving from $1C01 to $3071.
Memory layout:   |Start |End   |
 Crunched data   | $1BFF| $2F5A|
 Decrunched data | $1C01| $3B4E|
 Decrunch table  | $0B00| $0B9C|
 Decruncher      | $00FD| $01A5| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $00|   $00|   $00|
 IRQ enabled |     1|     1|     1|
)";

// exomizer sfx 0x2000 -t168 -o out.prg -- atari.prg
inline constexpr const char* v3Atari = R"( Reading "atari.prg", loading from $2000 to $2FA0.
 Target is self-decrunching Atari 400/800 XL/XE executable,
 Writing "out.prg" as xex, saving from $2000 to $2AF3.
Memory layout:   |Start |End   |
 Crunched data   | $1FFE| $29EB|
 Decrunched data | $2000| $2FA0|
 Decrunch table  | $0600| $069C|
 Decruncher      | $00FD| $01A5| and $F8,$F7,$FC,$F9,$FA,$F9
 Decrunch effect writes to $D017.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $FF|   $FF|   $FF|
 IRQ enabled |     1|     1|     1|
 NMI enabled |   $40|   $40|   $40|
)";

// exomizer sfx 0x0300 -t64 -o out.prg -- at0300.prg
inline constexpr const char* v3At0300 = R"( Reading "at0300.prg", loading from $0300 to $08DC.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $0D15.
Memory layout:   |Start |End   |
 Crunched data   | $02FE| $06F4|
 Decrunched data | $0300| $08DC|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A5| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     0|     0|
)";

// exomizer sfx sys -t64 -Di_ram_exit=0x35 -Di_irq_exit=0 -Di_table_addr=0xc000 -o out.prg -- c64.prg
inline constexpr const char* v3Settings = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $0801 to $10B6.
Memory layout:   |Start |End   |
 Crunched data   | $07E7| $0F85|
 Decrunched data | $0801| $13C6|
 Decrunch table  | $C000| $C09C|
 Decruncher      | $00FD| $01A9| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $35|
 IRQ enabled |     1|     0|     0|
)";

// exomizer sfx sys -t64 -Di_load_addr=0x2000 -o out.prg -- c64.prg
inline constexpr const char* v3LoadAddress = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Target is self-decrunching C64 executable,
 Writing "out.prg" as prg, saving from $2000 to $28AF.
Memory layout:   |Start |End   |
 Crunched data   | $07E7| $0F85|
 Decrunched data | $0801| $13C6|
 Decrunch table  | $0334| $03D0|
 Decruncher      | $00FD| $01A5| and $A7,$9E,$9F,$AE,$AF,$A8
 Decrunch effect writes to $DBE7.
Decruncher:  |Enter |During|Exit  |
 RAM config  |   $37|   $37|   $37|
 IRQ enabled |     1|     1|     1|
)";

// exomizer mem -o out.prg -- c64.prg
inline constexpr const char* v3Mem = R"( Reading "c64.prg", loading from $0801 to $13C6.
 The load address is $07FF - $0FA0.
 Writing "out.prg" as prg, saving from $07FF to $0FA0.
)";

// exomizer level -o out.prg -- c64.prg
inline constexpr const char* v3Level = R"( Reading "c64.prg", loading from $0801 to $13C6.
 Writing 1953 bytes to "out.prg".
)";

// exomizer raw -o out.bin -- c64.prg
inline constexpr const char* v3Raw = R"( Reading 3015 bytes from "c64.prg".
 Writing 1963 bytes to "out.bin".
)";
