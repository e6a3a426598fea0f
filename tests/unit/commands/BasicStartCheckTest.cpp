// Programs read before a self-decrunching run: an input that cannot start where the target's
// BASIC starts, or has no SYS line where the start needs one, is explained and nothing runs;
// whatever cannot be read for certain goes to the tool.
#include <gtest/gtest.h>

#include "BasicStartCheck.h"
#include "Cruncher2Command.h"
#include "CruncherCommand.h"
#include "CurrentFolder.h"
#include "RunFlow.h"
#include "ScriptedServices.h"

namespace {

// The BASIC start of every target, as the tools report it when nothing is loaded there.
const std::pair<const char*, unsigned> kBasicStarts[] = {
    {"64", 0x0801}, {"16", 0x1001}, {"4", 0x1001},    {"20", 0x1001},    {"23", 0x0401},
    {"52", 0x1201}, {"55", 0x1201}, {"128", 0x1C01},  {"162", 0x0801},   {"168", 0x2000},
    {"1", 0x0501},  {"65", 0x2001}, {"4032", 0x0401}, {"48075", 0x1902},
};

// A program file at ADDRESS: a load address, then the BASIC line "10 SYS 4109" (or the line
// "10 PRINT" without SYS), the end of the BASIC text and a byte of code.
std::string program(unsigned address, bool withSys = true) {
    std::string bytes = {static_cast<char>(address & 0xFF), static_cast<char>(address >> 8)};
    const unsigned next = address + 12;
    bytes += {static_cast<char>(next & 0xFF), static_cast<char>(next >> 8), 10, 0};
    bytes += withSys ? std::string(
                           "\x9E"
                           "4109",
                           5)
                     : std::string("\x99\"HI\"", 5);
    bytes += std::string("\0\0\0\x60", 4);
    return bytes;
}

class BasicStart : public CurrentFolder {
  protected:
    // What the check says of the command line, read by the rules of the page's tool.
    std::optional<std::string> problem(const std::string& line, const ToolRules& rules) {
        const std::optional<ToolWords> words =
            readCommandWords(line, Interpreter::posixShell, rules);
        EXPECT_TRUE(words) << line;
        return words ? describeBasicStartProblem(services, *words, rules) : std::nullopt;
    }
    std::optional<std::string> sfx(const std::string& rest) {
        return problem("exomizer sfx " + rest, cruncher2ToolRules(Cruncher2Mode::sfx));
    }

    ScriptedServices services;
};

// Every target against programs at every BASIC start and one where none is: refused exactly
// when the program does not load at the target's own, with both addresses in the words.
TEST_F(BasicStart, LoadAddressesAgainstTargets) {
    const unsigned addresses[] = {0x0401, 0x0501, 0x0801, 0x1001, 0x1201,
                                  0x1902, 0x1C01, 0x2000, 0x2001, 0x3000};
    char hex[8];
    for (const unsigned address : addresses) {
        write("p.prg", program(address));
        for (const auto& [target, start] : kBasicStarts) {
            if (address < start && start < address + program(address).size() - 2) {
                continue;  // the program itself reaches that start: a case of the SYS line
            }
            const auto said = sfx(std::string("sys -t") + target + " -o out.prg -- p.prg");
            if (address == start) {
                EXPECT_EQ(said, std::nullopt) << target << " at " << address;
                continue;
            }
            ASSERT_TRUE(said) << target << " at " << address;
            std::snprintf(hex, sizeof hex, "$%04X", address);
            EXPECT_TRUE(said->starts_with(std::string("p.prg loads at ") + hex)) << *said;
            std::snprintf(hex, sizeof hex, "$%04X", start);
            EXPECT_NE(said->find(std::string("(target ") + target + ") BASIC starts at " + hex),
                      std::string::npos)
                << *said;
        }
    }
}

TEST_F(BasicStart, WordsNameTheMachinesOnBothSides) {
    write("mc.prg", program(0x1001));
    EXPECT_EQ(sfx("sys -t64 -o mc64.prg -- mc.prg"),
              "mc.prg loads at $1001, where BASIC starts on the C16, the Plus/4 and the "
              "unexpanded VIC-20; on the C64 (target 64) BASIC starts at $0801. Choose the "
              "target that fits, or give the address to jump to as the start. Nothing was run.");
    write("mc.prg", program(0x0401));
    EXPECT_EQ(sfx("basic -t4 -o out.prg -- mc.prg"),
              "mc.prg loads at $0401, where BASIC starts on the VIC-20 +3 kB and the PET 4032; "
              "on the Plus/4 (target 4) BASIC starts at $1001. Choose the target that fits, or "
              "give the address to jump to as the start. Nothing was run.");
    write("mc.prg", program(0x3000));
    EXPECT_EQ(sfx("systrim -o out.prg -- mc.prg"),
              "mc.prg loads at $3000, where no machine's BASIC starts; on the C64 (target 64) "
              "BASIC starts at $0801. Give the address to jump to as the start. Nothing was run.");
}

TEST_F(BasicStart, SysLineWhereTheStartNeedsOne) {
    write("hi.prg", program(0x0801, false));
    const std::string refusal =
        "hi.prg has no SYS line at the start of its BASIC text; choose start `basic` to run it "
        "as a BASIC program, or give the address to jump to. Nothing was run.";
    EXPECT_EQ(sfx("sys -o out.prg -- hi.prg"), refusal);
    EXPECT_EQ(sfx("systrim -o out.prg -- hi.prg"), refusal);
    EXPECT_EQ(sfx("basic -o out.prg -- hi.prg"), std::nullopt);
    EXPECT_EQ(sfx("0x080d -o out.prg -- hi.prg"), std::nullopt);  // a jump address: no BASIC
    // The Apple II calls machine code with another token: the tool judges its line.
    EXPECT_EQ(sfx("sys -t162 -o out.prg -- hi.prg"), std::nullopt);
}

// What fills the BASIC start counts, wherever each input begins; the last target given counts.
TEST_F(BasicStart, InputsAsTheToolLoadsThem) {
    write("c16.prg", program(0x1001));
    write("at0800.prg", std::string("\x00\x08\x00", 3) + program(0x0801).substr(2));
    write("music.bin", std::string(300, '\x11'));
    const std::pair<const char*, std::optional<std::string>> cases[] = {
        {"sys -o o -- at0800.prg", std::nullopt},
        {"sys -o o -- c16.prg,0x0801", std::nullopt},  // loaded at $0801 without its own address
        {"sys -o o -- c16.prg@0x07FF", std::nullopt},  // the whole file from $07FF
        {"sys -t64 -o o -t16 -- c16.prg", std::nullopt},
        {"sys -o o -- music.bin@0x4000 c16.prg,2049", std::nullopt},
        {"sys -o o -- music.bin@0x4000 c16.prg",
         "c16.prg loads at $1001, where BASIC starts on the C16, the Plus/4 and the unexpanded "
         "VIC-20; on the C64 (target 64) BASIC starts at $0801. Choose the target that fits, or "
         "give the address to jump to as the start. Nothing was run."},
    };
    for (const auto& [rest, expected] : cases) {
        EXPECT_EQ(sfx(rest), expected) << rest;
    }
}

// Whatever cannot be read for certain runs, and the tool says what it makes of it.
TEST_F(BasicStart, UncertainInputsGoToTheTool) {
    write("c16.prg", program(0x1001));
    write("short.prg", "\x01");
    write("huge.prg", std::string(70000, '\x01'));
    write("atari.xex", "\xFF\xFF\x00\x30\x01\x30\x60\x60");
    write("bbc.prg", program(0x1001));
    write("bbc.prg.inf", "$.BBC 1900 1900");
    write("empty.prg", "\x01\x08");
    for (const char* inputs :
         {"missing.prg", "short.prg", "huge.prg", "atari.xex", "bbc.prg", "empty.prg", "c16.prg,zz",
          "c16.prg,0x801,0,10", "c16.prg,", "c16.prg@", "c16.prg,-1"}) {
        EXPECT_EQ(sfx(std::string("sys -o out.prg -- ") + inputs), std::nullopt) << inputs;
    }
    // Starts that need nothing at the BASIC start, or that the tool refuses on its own.
    for (const char* start : {"bin", "sys,0x1001", "basic -t168", "sys -t99"}) {
        EXPECT_EQ(sfx(std::string(start) + " -o out.prg -- c16.prg"), std::nullopt) << start;
    }
}

// The cruncher page: -s sys for the C64, with -4 for the C16 and the Plus/4.
TEST_F(BasicStart, CruncherPageSysStart) {
    write("c16.prg", program(0x1001));
    write("c64.prg", program(0x0801));
    write("hi.prg", program(0x0801, false));
    const auto cruncher = [this](const std::string& rest) {
        return problem("exo.bat " + rest, kCruncherToolRules);
    };
    EXPECT_EQ(cruncher("-ssys -oout.prg c16.prg"),
              "c16.prg loads at $1001, where BASIC starts on the C16, the Plus/4 and the "
              "unexpanded VIC-20; on the C64 (-4 not ticked) BASIC starts at $0801. Tick -4 only "
              "for a C16 or Plus/4 program, or give the address to jump to as the value of -s. "
              "Nothing was run.");
    EXPECT_EQ(cruncher("-ssys -n -4 -oout.prg c64.prg"),
              "c64.prg loads at $0801, where BASIC starts on the C64 and the Apple II+/IIe; on "
              "the C16 and the Plus/4 (-4 ticked) BASIC starts at $1001. Tick -4 only for a C16 "
              "or Plus/4 program, or give the address to jump to as the value of -s. Nothing was "
              "run.");
    EXPECT_EQ(cruncher("-ssys -oout.prg hi.prg"),
              "hi.prg has no SYS line at the start of its BASIC text; give the address to jump to "
              "as the value of -s; a BASIC program without one needs the start `basic` of the "
              "2.x page. Nothing was run.");
    // Runs: the right target, a jump address, no -s, options the tool refuses together, and a
    // name that the generations read differently.
    for (const char* rest :
         {"-ssys -4 -oout.prg c16.prg", "-s4109 -oout.prg c16.prg", "-oout.prg c16.prg",
          "-ssys -r -oout.prg c16.prg", "-ssys -oout.prg c16.prg@0x0801"}) {
        EXPECT_EQ(cruncher(rest), std::nullopt) << rest;
    }
}

// The refusal stands in an error box before the preview, and nothing runs.
TEST_F(BasicStart, RefusedBeforeThePreview) {
    write("mc.prg", program(0x1001));
    runOrRefuse(
        services,
        buildCruncher2Command({.toolPath = "exomizer", .inputList = "mc.prg", .output = "mc64.prg"},
                              Interpreter::posixShell),
        cruncher2ToolRules(Cruncher2Mode::sfx));
    ASSERT_EQ(services.log.size(), 1u) << services.logText();
    EXPECT_TRUE(services.log.front().starts_with("box[Error/16]: mc.prg loads at $1001"));
}

}  // namespace
