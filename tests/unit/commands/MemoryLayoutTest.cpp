// What the 2.x/3.x cruncher says about where its result lands, read from the real texts of
// 2.0.11 and 3.1.1 (layouts/record.sh made them), and the overlaps named from it.
#include <gtest/gtest.h>

#include <string>

#include "MemoryLayout.h"
#include "layouts/ToolLayoutTexts.h"

namespace {

// The layout as one line per part, so that a row of the table states all of it at a glance.
std::string summary(const MemoryLayout& layout) {
    std::string text = layout.machine.empty() ? "" : "machine " + layout.machine + "\n";
    for (const NamedRange& input : layout.inputs) {
        text += "in " + input.name + " " + toolHex(input.range.start) + "-" +
                toolHex(input.range.end) + "\n";
    }
    if (layout.saved) {
        text += "saved " + toolHex(layout.saved->start) + "-" + toolHex(layout.saved->end) + "\n";
    }
    for (const NamedRange& region : layout.regions) {
        text += region.name + " " + toolHex(region.range.start) + "-" + toolHex(region.range.end) +
                "\n";
    }
    if (!layout.zeroPage.empty()) {
        text += "and";
        for (const unsigned byte : layout.zeroPage) {
            text += " " + toolHex(byte).substr(3);
        }
        text += "\n";
    }
    if (layout.effectWrites) {
        text += "effect " + toolHex(*layout.effectWrites) + "\n";
    }
    for (const DecruncherState& state : layout.states) {
        text += state.name + " " + state.enterDuringExit[0] + " " + state.enterDuringExit[1] + " " +
                state.enterDuringExit[2] + "\n";
    }
    return text;
}

struct LayoutCase {
    const char* name;
    const char* toolWords;
    const char* summary;
};

void PrintTo(const LayoutCase& row, std::ostream* out) {
    *out << row.name;
}

class ReadsTheToolsText : public testing::TestWithParam<LayoutCase> {};

TEST_P(ReadsTheToolsText, AsTheToolPrintsIt) {
    const std::optional<MemoryLayout> layout = readMemoryLayout(GetParam().toolWords);
    ASSERT_TRUE(layout);
    EXPECT_EQ(summary(*layout), GetParam().summary);
}

// The zero-page list differs between the generations; -n drops the effect line; the VIC-20
// has no RAM row and the Atari an NMI row; mem states its load range, level and raw none.
INSTANTIATE_TEST_SUITE_P(
    Cruncher2And3, ReadsTheToolsText,
    testing::Values(
        LayoutCase{"c64_2_0_11", v2C64Large,
                   "machine C64\nin c64-46k.prg $0801-$BBBE\nsaved $0801-$7502\n"
                   "Crunched data $07E7-$73DB\nDecrunched data $0801-$BBBE\n"
                   "Decrunch table $0334-$03D0\nDecruncher $00FD-$01B0\nand 9F A7 AE AF\n"
                   "effect $DBE7\nRAM config $37 $38 $37\nIRQ enabled 1 0 1\n"},
        LayoutCase{"c64_3_1_1", v3C64Large,
                   "machine C64\nin c64-46k.prg $0801-$BBBE\nsaved $0801-$74EE\n"
                   "Crunched data $07E7-$73B8\nDecrunched data $0801-$BBBE\n"
                   "Decrunch table $0334-$03D0\nDecruncher $00FD-$01AC\n"
                   "and A7 9E 9F AE AF A8\n"
                   "effect $DBE7\nRAM config $37 $38 $37\nIRQ enabled 1 0 1\n"},
        LayoutCase{"c64_no_effect_3_1_1", v3C64NoEffect,
                   "machine C64\nin c64.prg $0801-$13C6\nsaved $0801-$10AE\n"
                   "Crunched data $07FF-$0F9D\nDecrunched data $0801-$13C6\n"
                   "Decrunch table $0334-$03D0\nDecruncher $00FD-$01A2\n"
                   "and A7 9E 9F AE AF A8\n"
                   "RAM config $37 $37 $37\nIRQ enabled 1 1 1\n"},
        LayoutCase{"plus4_3_1_1", v3Plus4,
                   "machine plus4\nin plus4.prg $1001-$2F4E\nsaved $1001-$2479\n"
                   "Crunched data $0FE7-$234B\nDecrunched data $1001-$2F4E\n"
                   "Decrunch table $0334-$03D0\nDecruncher $00FD-$01A7\n"
                   "and DC D8 D9 DA DB DD\n"
                   "effect $0BE7\nRAM config $00 $00 $00\nIRQ enabled 1 1 1\n"},
        LayoutCase{"vic20_2_0_11", v2Vic20,
                   "machine Vic20\nin vic20.prg $1001-$1BC6\nsaved $1001-$18A7\n"
                   "Crunched data $0FFF-$179F\nDecrunched data $1001-$1BC6\n"
                   "Decrunch table $0334-$03D0\nDecruncher $00FD-$01A9\nand 9F A7 AE AF\n"
                   "effect $97F9\nIRQ enabled 1 1 1\n"},
        LayoutCase{"c128_2_0_11", v2C128,
                   "machine C128\nin c128.prg $1C01-$3B4E\nsaved $1C01-$305B\n"
                   "Crunched data $1BFE-$2F52\nDecrunched data $1C01-$3B4E\n"
                   "Decrunch table $0B00-$0B9C\nDecruncher $00FD-$01A9\nand 9F A7 AE AF\n"
                   "effect $DBE7\nRAM config $00 $00 $00\nIRQ enabled 1 1 1\n"},
        LayoutCase{"atari_3_1_1", v3Atari,
                   "machine Atari 400/800 XL/XE\nin atari.prg $2000-$2FA0\nsaved $2000-$2AF3\n"
                   "Crunched data $1FFE-$29EB\nDecrunched data $2000-$2FA0\n"
                   "Decrunch table $0600-$069C\nDecruncher $00FD-$01A5\n"
                   "and F8 F7 FC F9 FA F9\n"
                   "effect $D017\nRAM config $FF $FF $FF\nIRQ enabled 1 1 1\n"
                   "NMI enabled $40 $40 $40\n"},
        LayoutCase{"settings_2_0_11", v2Settings,
                   "machine C64\nin c64.prg $0801-$13C6\nsaved $0801-$10A5\n"
                   "Crunched data $07E7-$0F83\nDecrunched data $0801-$13C6\n"
                   "Decrunch table $C000-$C09C\nDecruncher $00FD-$01AD\nand 9F A7 AE AF\n"
                   "effect $DBE7\nRAM config $37 $37 $35\nIRQ enabled 1 0 0\n"},
        LayoutCase{"mem_3_1_1", v3Mem, "in c64.prg $0801-$13C6\nsaved $07FF-$0FA0\n"},
        LayoutCase{"mem_2_0_11", v2Mem, "in c64.prg $0801-$13C6\nsaved $07FE-$0F9D\n"},
        LayoutCase{"level_3_1_1", v3Level, "in c64.prg $0801-$13C6\n"},
        LayoutCase{"cut_at_the_front_with_crlf",
                   "g from $0801 to $BBBE.\r\nMemory layout:   |Start |End   |\r\n"
                   " Decrunch table  | $0334| $03D0|\r\n",
                   "Decrunch table $0334-$03D0\n"}));

TEST(MemoryLayout, ARawCrunchOrNoAddressesReadsAsNothing) {
    EXPECT_FALSE(readMemoryLayout(v3Raw));
    EXPECT_FALSE(readMemoryLayout(""));
    EXPECT_FALSE(readMemoryLayout("Memory layout:   |Start |End   |\n junk | $zz| |\n"));
}

// What Ctrl+C copies: the tool's two tables as printed, nothing before or after them.
TEST(MemoryLayout, KeepsTheToolsTablesAsPrinted) {
    EXPECT_EQ(readMemoryLayout(v3At0300)->toolTable,
              "Memory layout:   |Start |End   |\n"
              " Crunched data   | $02FE| $06F4|\n"
              " Decrunched data | $0300| $08DC|\n"
              " Decrunch table  | $0334| $03D0|\n"
              " Decruncher      | $00FD| $01A5| and $A7,$9E,$9F,$AE,$AF,$A8\n"
              " Decrunch effect writes to $DBE7.\n"
              "Decruncher:  |Enter |During|Exit  |\n"
              " RAM config  |   $37|   $37|   $37|\n"
              " IRQ enabled |     1|     0|     0|\n");
}

TEST(MemoryLayout, NamesEachOverlapInASentence) {
    EXPECT_EQ(describeOverlaps(*readMemoryLayout(v2At0300)),
              "The decrunched data ($0300-$08DC) covers the decrunch table ($0334-$03D0), which "
              "the decruncher needs until it is done: move the table (decruncher settings) or "
              "the program.");
    EXPECT_EQ(describeOverlaps(*readMemoryLayout(v3C64Large)), "");
    EXPECT_EQ(describeOverlaps(*readMemoryLayout(v3Mem)), "");
    const std::string low =
        "Memory layout:   |Start |End   |\n Decrunched data | $0100| $DC00|\n"
        " Decruncher      | $00FD| $01A5| and $A7\n Decrunch effect writes to $DBE7.\n";
    EXPECT_EQ(describeOverlaps(*readMemoryLayout(low)),
              "The decrunched data ($0100-$DC00) covers the decruncher's own bytes, which it "
              "runs from while it decrunches: move the program. The decrunched data "
              "($0100-$DC00) covers $DBE7, where the decrunch effect writes while it "
              "decrunches: choose no effect or move the program.");
}

}  // namespace
