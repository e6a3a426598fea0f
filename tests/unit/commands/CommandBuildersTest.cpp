// The three pages' command lines: order, spacing, texts as typed, option values quoted for each
// interpreter, and the required fields.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "BasicCommand.h"
#include "Cruncher2Command.h"
#include "CruncherCommand.h"
#include "RunOutcomes.h"

namespace {

template <typename Fields>
struct BuilderCase {
    const char* name;
    Fields fields;
    CommandResult expected;
};

// Names the row in test output instead of dumping its bytes.
template <typename Fields>
void PrintTo(const BuilderCase<Fields>& row, std::ostream* out) {
    *out << row.name;
}

// A page as it opens with its required fields filled, changed as the row says.
template <typename Fields>
Fields with(Fields opening, void (*change)(Fields&)) {
    change(opening);
    return opening;
}

// GCC 12 at -O3 (a Release build) warns that assigning a one-character literal may copy a
// string over itself, which it cannot: a false -Wrestrict from inside libstdc++ (GCC bug
// 105329). A string made apart and copied in avoids the path that warns.
const std::string kOneSpace(1, ' ');

// The cruncher page as it opens (only sys ticked), with the three required fields filled.
CruncherFields cruncherOpening() {
    return {.toolPath = R"(C:\tools\exo.bat)", .inputList = "game.prg", .output = "out.prg"};
}

CruncherFields cruncherWith(void (*change)(CruncherFields&)) {
    return with(cruncherOpening(), change);
}

CruncherFields everyBoxTicked() {
    CruncherFields fields = cruncherOpening();
    fields.toolPath = "exomizer.exe";
    fields.noEffect = fields.c16 = fields.backwards = true;
    fields.loadAddress = fields.maxOffset = fields.passes = true;
    return fields;
}

using CruncherCase = BuilderCase<CruncherFields>;

const CruncherCase kCruncherCases[] = {
    {"WorkedExampleOpening", cruncherOpening(),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -oout.prg game.prg)")},
    {"WorkedExampleEveryBox", everyBoxTicked(),
     CommandResult::command("exomizer.exe -ssys -n  -4  -r  -lauto -m1024 -p5 -oout.prg game.prg")},
    {"NoBoxTicked", cruncherWith([](CruncherFields& f) { f.sys = false; }),
     CommandResult::command(R"(C:\tools\exo.bat -oout.prg game.prg)")},
    {"NoEffectAlone", cruncherWith([](CruncherFields& f) {
         f.sys = false;
         f.noEffect = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -n  -oout.prg game.prg)")},
    {"C16Alone", cruncherWith([](CruncherFields& f) {
         f.sys = false;
         f.c16 = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -4  -oout.prg game.prg)")},
    {"BackwardsAlone", cruncherWith([](CruncherFields& f) {
         f.sys = false;
         f.backwards = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -r  -oout.prg game.prg)")},
    {"LoadAddressAlone", cruncherWith([](CruncherFields& f) {
         f.sys = false;
         f.loadAddress = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -lauto -oout.prg game.prg)")},
    {"MaxOffsetAlone", cruncherWith([](CruncherFields& f) {
         f.sys = false;
         f.maxOffset = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -m1024 -oout.prg game.prg)")},
    {"PassesAlone", cruncherWith([](CruncherFields& f) {
         f.sys = false;
         f.passes = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -p5 -oout.prg game.prg)")},
    {"EmptySysValueLeavesFlagAlone", cruncherWith([](CruncherFields& f) { f.sysValue.clear(); }),
     CommandResult::command(R"(C:\tools\exo.bat -s -oout.prg game.prg)")},
    {"BackwardsLoadAndSysAllPassed",
     cruncherWith([](CruncherFields& f) { f.backwards = f.loadAddress = true; }),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -r  -lauto -oout.prg game.prg)")},
    {"PathsWithSpacesAndQuotesUnchanged", cruncherWith([](CruncherFields& f) {
         f.toolPath = R"("C:\My Tools\exo.bat")";
         f.inputList = "my game.prg 'b c.prg'";
         f.output = "my out.prg";
     }),
     CommandResult::command(R"("C:\My Tools\exo.bat" -ssys -omy out.prg my game.prg 'b c.prg')")},
    {"InputListBeginningWithSpace",
     cruncherWith([](CruncherFields& f) { f.inputList = " game.prg"; }),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -oout.prg  game.prg)")},
    {"EveryFieldOneSpaceIsEmpty",
     cruncherWith([](CruncherFields& f) { f.toolPath = f.inputList = f.output = kOneSpace; }),
     kCruncherMissingField},
    {"OutputOfOneSpaceWithTwoInputsIsEmpty", cruncherWith([](CruncherFields& f) {
         f.inputList = "gameA.prg gameC.prg";
         f.output = kOneSpace;
     }),
     kCruncherMissingField},
    {"BlanksAreEmpty", cruncherWith([](CruncherFields& f) { f.toolPath = f.inputList = " \t "; }),
     kCruncherMissingField},
    {"BlanksAroundANameAreKept", cruncherWith([](CruncherFields& f) { f.output = " out.prg "; }),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -o out.prg  game.prg)")},
    {"ToolPathEmpty", cruncherWith([](CruncherFields& f) { f.toolPath.clear(); }),
     kCruncherMissingField},
    {"InputListEmpty", cruncherWith([](CruncherFields& f) { f.inputList.clear(); }),
     kCruncherMissingField},
    {"OutputEmpty", cruncherWith([](CruncherFields& f) { f.output.clear(); }),
     kCruncherMissingField},
    {"AllThreeEmpty", CruncherFields{}, kCruncherMissingField},
};

class CruncherCommand : public testing::TestWithParam<CruncherCase> {};

TEST_P(CruncherCommand, AssemblesOrRefuses) {
    const CommandResult result = buildCruncherCommand(GetParam().fields, Interpreter::posixShell);
    EXPECT_EQ(result.text(), GetParam().expected.text());
    EXPECT_EQ(result.reason(), GetParam().expected.reason());
}

INSTANTIATE_TEST_SUITE_P(Table, CruncherCommand, testing::ValuesIn(kCruncherCases),
                         [](const auto& info) { return std::string(info.param.name); });

BasicFields basicOpening() {
    return {.toolPath = "exobasic.exe", .inputList = "prog.prg"};
}

BasicFields basicWith(void (*change)(BasicFields&)) {
    return with(basicOpening(), change);
}

using BasicCase = BuilderCase<BasicFields>;

const BasicCase kBasicCases[] = {
    {"WorkedExampleOpening", basicWith([](BasicFields& f) { f.toolPath = R"(C:\tools\exob.bat)"; }),
     CommandResult::command(R"(C:\tools\exob.bat prog.prg)")},
    {"WorkedExampleEveryBox", basicWith([](BasicFields& f) {
         f.renumber = f.extremeRenumber = f.packLines = f.trampoline = true;
         f.removeRems = f.plus4 = f.colourTable = true;
     }),
     CommandResult::command("exobasic.exe -n10,10 -N  -p  -t  -r -4 -c prog.prg")},
    {"RenumberAlone", basicWith([](BasicFields& f) { f.renumber = true; }),
     CommandResult::command("exobasic.exe -n10,10 prog.prg")},
    {"ExtremeRenumberAlone", basicWith([](BasicFields& f) { f.extremeRenumber = true; }),
     CommandResult::command("exobasic.exe -N  prog.prg")},
    {"PackLinesAlone", basicWith([](BasicFields& f) { f.packLines = true; }),
     CommandResult::command("exobasic.exe -p  prog.prg")},
    {"TrampolineAlone", basicWith([](BasicFields& f) { f.trampoline = true; }),
     CommandResult::command("exobasic.exe -t  prog.prg")},
    {"RemoveRemsAlone", basicWith([](BasicFields& f) { f.removeRems = true; }),
     CommandResult::command("exobasic.exe -r prog.prg")},
    {"Plus4WithoutTrampoline", basicWith([](BasicFields& f) { f.plus4 = true; }),
     CommandResult::command("exobasic.exe -4 prog.prg")},
    {"ColourTableAlone", basicWith([](BasicFields& f) { f.colourTable = true; }),
     CommandResult::command("exobasic.exe -c prog.prg")},
    {"TrampolineThenPlus4", basicWith([](BasicFields& f) { f.trampoline = f.plus4 = true; }),
     CommandResult::command("exobasic.exe -t  -4 prog.prg")},
    {"RemsBeforeColourTable",
     basicWith([](BasicFields& f) { f.removeRems = f.colourTable = true; }),
     CommandResult::command("exobasic.exe -r -c prog.prg")},
    {"EmptyRenumberValue", basicWith([](BasicFields& f) {
         f.renumber = true;
         f.renumberValue.clear();
     }),
     CommandResult::command("exobasic.exe -n prog.prg")},
    {"InputListBeginningWithSpace", basicWith([](BasicFields& f) {
         f.toolPath = R"(C:\tools\exob.bat)";
         f.inputList = " prog.prg";
     }),
     CommandResult::command(R"(C:\tools\exob.bat  prog.prg)")},
    {"PathsWithSpacesUnchanged", basicWith([](BasicFields& f) {
         f.toolPath = "/my tools/exob.bat";
         f.inputList = "my prog.prg";
     }),
     CommandResult::command("/my tools/exob.bat my prog.prg")},
    {"BothOneSpaceAreEmpty",
     basicWith([](BasicFields& f) { f.toolPath = f.inputList = kOneSpace; }), kBasicMissingField},
    {"ToolPathOfBlanksIsEmpty", basicWith([](BasicFields& f) { f.toolPath = "\t  "; }),
     kBasicMissingField},
    {"ToolPathEmpty", basicWith([](BasicFields& f) { f.toolPath.clear(); }), kBasicMissingField},
    {"InputListEmpty", basicWith([](BasicFields& f) { f.inputList.clear(); }), kBasicMissingField},
    {"BothEmpty", BasicFields{}, kBasicMissingField},
};

class BasicCommand : public testing::TestWithParam<BasicCase> {};

TEST_P(BasicCommand, AssemblesOrRefuses) {
    const CommandResult result = buildBasicCommand(GetParam().fields, Interpreter::posixShell);
    EXPECT_EQ(result.text(), GetParam().expected.text());
    EXPECT_EQ(result.reason(), GetParam().expected.reason());
}

INSTANTIATE_TEST_SUITE_P(Table, BasicCommand, testing::ValuesIn(kBasicCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The 2.x page as it opens (sfx, start "sys", C64, border flash, no box ticked) with its
// required fields filled, changed as the row says; the line is made for `interpreter`.
Cruncher2Fields cruncher2Opening() {
    return {.toolPath = "exomizer", .inputList = "game.prg", .output = "out.prg"};
}

Cruncher2Fields cruncher2With(void (*change)(Cruncher2Fields&)) {
    return with(cruncher2Opening(), change);
}

// Every box of the page ticked, whichever mode it belongs to, in the given mode.
Cruncher2Fields everyBoxIn(Cruncher2Mode mode) {
    Cruncher2Fields fields = cruncher2Opening();
    fields.mode = mode;
    for (const Cruncher2Option& option : kCruncher2Options) {
        if (*option.tickControl != '\0') {
            fields.ticked.insert(option.tickControl);
        }
    }
    return fields;
}

struct Cruncher2Case {
    const char* name;
    Cruncher2Fields fields;
    CommandResult expected;
    Interpreter interpreter = Interpreter::posixShell;
};

void PrintTo(const Cruncher2Case& row, std::ostream* out) {
    *out << row.name;
}

// The fixed parts of the opening line around its input list: 36 bytes.
constexpr const char* kCruncher2Frame = "exomizer sfx sys -t64 -o out.prg -- ";

const Cruncher2Case kCruncher2Cases[] = {
    // Each mode as it opens.
    {"SfxOpening", cruncher2Opening(),
     CommandResult::command("exomizer sfx sys -t64 -o out.prg -- game.prg")},
    {"MemOpening", cruncher2With([](Cruncher2Fields& f) { f.mode = Cruncher2Mode::mem; }),
     CommandResult::command("exomizer mem -o out.prg -- game.prg")},
    {"LevelOpening", cruncher2With([](Cruncher2Fields& f) { f.mode = Cruncher2Mode::level; }),
     CommandResult::command("exomizer level -o out.prg -- game.prg")},
    {"RawOpening", cruncher2With([](Cruncher2Fields& f) { f.mode = Cruncher2Mode::raw; }),
     CommandResult::command("exomizer raw -o out.prg -- game.prg")},
    // Every box ticked: each mode takes its own options, in the fixed order, and no other's.
    {"SfxEveryBox", everyBoxIn(Cruncher2Mode::sfx),
     CommandResult::command(
         "exomizer sfx sys -t64 -c -C -m 65535 -M 65535 -p 100 -o out.prg -- game.prg")},
    {"MemEveryBox", everyBoxIn(Cruncher2Mode::mem),
     CommandResult::command(
         "exomizer mem -l none -f -c -C -m 65535 -M 65535 -p 100 -o out.prg -- game.prg")},
    {"LevelEveryBox", everyBoxIn(Cruncher2Mode::level),
     CommandResult::command(
         "exomizer level -f -c -C -m 65535 -M 65535 -p 100 -o out.prg -- game.prg")},
    {"RawEveryBox", everyBoxIn(Cruncher2Mode::raw),
     CommandResult::command(
         "exomizer raw -b -r -d -c -C -m 65535 -M 65535 -p 100 -o out.prg -- game.prg")},
    {"SfxChoicesAbsentInOtherModes", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::raw;
         f.start = "basic";
         f.target = 2;
         f.effect = 1;
     }),
     CommandResult::command("exomizer raw -o out.prg -- game.prg")},
    // Each option alone.
    {"LoadAlone", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::mem;
         f.ticked.insert("load2");
         f.values["Edit15"] = "0x0801";
     }),
     CommandResult::command("exomizer mem -l 0x0801 -o out.prg -- game.prg")},
    {"ForwardAloneInLevel", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::level;
         f.ticked.insert("forward");
     }),
     CommandResult::command("exomizer level -f -o out.prg -- game.prg")},
    {"BackwardsAlone", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::raw;
         f.ticked.insert("backwards");
     }),
     CommandResult::command("exomizer raw -b -o out.prg -- game.prg")},
    {"ReverseAlone", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::raw;
         f.ticked.insert("reverse");
     }),
     CommandResult::command("exomizer raw -r -o out.prg -- game.prg")},
    {"DecrunchAlone", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::raw;
         f.ticked.insert("decrunch");
     }),
     CommandResult::command("exomizer raw -d -o out.prg -- game.prg")},
    {"CompatAlone", cruncher2With([](Cruncher2Fields& f) { f.ticked.insert("compat"); }),
     CommandResult::command("exomizer sfx sys -t64 -c -o out.prg -- game.prg")},
    {"SpeedAlone", cruncher2With([](Cruncher2Fields& f) { f.ticked.insert("speed"); }),
     CommandResult::command("exomizer sfx sys -t64 -C -o out.prg -- game.prg")},
    {"MaxOffsetAlone", cruncher2With([](Cruncher2Fields& f) {
         f.ticked.insert("maxoffset");
         f.values["Edit17"] = "1024";
     }),
     CommandResult::command("exomizer sfx sys -t64 -m 1024 -o out.prg -- game.prg")},
    {"MaxLengthAlone", cruncher2With([](Cruncher2Fields& f) {
         f.ticked.insert("maxlength");
         f.values["Edit18"] = "256";
     }),
     CommandResult::command("exomizer sfx sys -t64 -M 256 -o out.prg -- game.prg")},
    {"PassesAlone", cruncher2With([](Cruncher2Fields& f) {
         f.ticked.insert("passes2");
         f.values["Edit19"] = "5";
     }),
     CommandResult::command("exomizer sfx sys -t64 -p 5 -o out.prg -- game.prg")},
    // An empty value is an empty word, never the next option taken for the value.
    {"EmptyValueIsAnEmptyWord", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::mem;
         f.ticked = {"load2", "forward"};
         f.values["Edit15"].clear();
     }),
     CommandResult::command("exomizer mem -l '' -f -o out.prg -- game.prg")},
    {"EmptyValueIsAnEmptyWordForCmdExe", cruncher2With([](Cruncher2Fields& f) {
         f.ticked.insert("passes2");
         f.values["Edit19"].clear();
     }),
     CommandResult::command(R"(exomizer sfx sys -t64 -p "" -o out.prg -- game.prg)"),
     Interpreter::windowsCmd},
    // Each start form, passed as typed.
    {"StartSystrim", cruncher2With([](Cruncher2Fields& f) { f.start = "systrim"; }),
     CommandResult::command("exomizer sfx systrim -t64 -o out.prg -- game.prg")},
    {"StartBasic", cruncher2With([](Cruncher2Fields& f) { f.start = "basic"; }),
     CommandResult::command("exomizer sfx basic -t64 -o out.prg -- game.prg")},
    {"StartBasicWithItsAddresses",
     cruncher2With([](Cruncher2Fields& f) { f.start = "basic,0x0801,0x9000,0xa000"; }),
     CommandResult::command("exomizer sfx basic,0x0801,0x9000,0xa000 -t64 -o out.prg -- game.prg")},
    {"StartBin", cruncher2With([](Cruncher2Fields& f) { f.start = "bin"; }),
     CommandResult::command("exomizer sfx bin -t64 -o out.prg -- game.prg")},
    {"StartDecimalAddress", cruncher2With([](Cruncher2Fields& f) { f.start = "4109"; }),
     CommandResult::command("exomizer sfx 4109 -t64 -o out.prg -- game.prg")},
    {"StartHexAddress", cruncher2With([](Cruncher2Fields& f) { f.start = "0x100d"; }),
     CommandResult::command("exomizer sfx 0x100d -t64 -o out.prg -- game.prg")},
    {"StartDollarAddressForSh", cruncher2With([](Cruncher2Fields& f) { f.start = "$1001"; }),
     CommandResult::command("exomizer sfx '$1001' -t64 -o out.prg -- game.prg")},
    {"StartDollarAddressForCmdExe", cruncher2With([](Cruncher2Fields& f) { f.start = "$1001"; }),
     CommandResult::command("exomizer sfx $1001 -t64 -o out.prg -- game.prg"),
     Interpreter::windowsCmd},
    // An empty or blank start crashes the tools: refused, but only where sfx reads it.
    {"EmptyStartIsRefused", cruncher2With([](Cruncher2Fields& f) { f.start.clear(); }),
     CommandResult::refusal("The start field is empty: give sys, systrim, basic, bin or the "
                            "address to jump to. Nothing was run.",
                            Refusal::missingField)},
    {"BlankStartIsRefused", cruncher2With([](Cruncher2Fields& f) { f.start = " \t "; }),
     CommandResult::refusal("The start field is empty: give sys, systrim, basic, bin or the "
                            "address to jump to. Nothing was run.",
                            Refusal::missingField)},
    {"EmptyStartOutsideSfxIsUnread", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::mem;
         f.start.clear();
     }),
     CommandResult::command("exomizer mem -o out.prg -- game.prg")},
    // Targets, always -t<number>, and effects.
    {"TargetPlus4", cruncher2With([](Cruncher2Fields& f) { f.target = 2; }),
     CommandResult::command("exomizer sfx sys -t4 -o out.prg -- game.prg")},
    {"TargetVic20BothExpansions", cruncher2With([](Cruncher2Fields& f) { f.target = 6; }),
     CommandResult::command("exomizer sfx sys -t55 -o out.prg -- game.prg")},
    {"TargetOric", cruncher2With([](Cruncher2Fields& f) { f.target = 10; }),
     CommandResult::command("exomizer sfx sys -t1 -o out.prg -- game.prg")},
    {"TargetOf3xBbcMicro", cruncher2With([](Cruncher2Fields& f) { f.target = 13; }),
     CommandResult::command("exomizer sfx sys -t48075 -o out.prg -- game.prg")},
    {"TargetOutOfTheListIsC64", cruncher2With([](Cruncher2Fields& f) { f.target = 99; }),
     CommandResult::command("exomizer sfx sys -t64 -o out.prg -- game.prg")},
    {"EffectNone", cruncher2With([](Cruncher2Fields& f) { f.effect = 1; }),
     CommandResult::command("exomizer sfx sys -t64 -n -o out.prg -- game.prg")},
    {"EffectFast1", cruncher2With([](Cruncher2Fields& f) { f.effect = 2; }),
     CommandResult::command("exomizer sfx sys -t64 -x1 -o out.prg -- game.prg")},
    {"EffectFast3WithPlus4AndOptions", cruncher2With([](Cruncher2Fields& f) {
         f.start = "systrim";
         f.target = 2;
         f.effect = 4;
         f.ticked.insert("compat");
     }),
     CommandResult::command("exomizer sfx systrim -t4 -x3 -c -o out.prg -- game.prg")},
    // The decruncher's settings after the effect, in sfx only, each set one a word of its own.
    {"DecruncherSettingsAfterTheEffect", cruncher2With([](Cruncher2Fields& f) {
         f.effect = 1;
         f.decruncher = {{"i_irq_exit", "0"},
                         {"i_ram_exit", "0x35"},
                         {"i_table_addr", "$c000"},
                         {"i_line_number", " "}};
         f.ticked.insert("compat");
     }),
     CommandResult::command("exomizer sfx sys -t64 -n -Di_ram_exit=0x35 -Di_irq_exit=0 "
                            "'-Di_table_addr=$c000' -c -o out.prg -- game.prg")},
    {"DecruncherSettingsForCmdExe", cruncher2With([](Cruncher2Fields& f) {
         f.decruncher = {{"i_load_addr", "$2000"}};
     }),
     CommandResult::command("exomizer sfx sys -t64 -Di_load_addr=$2000 -o out.prg -- game.prg"),
     Interpreter::windowsCmd},
    {"DecruncherSettingsOutsideSfxAreUnread", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::level;
         f.decruncher = {{"i_load_addr", "0x2000"}, {"i_line_number", "10"}};
     }),
     CommandResult::command("exomizer level -o out.prg -- game.prg")},
    {"LoadAddressWithLineNumberIsRefused", cruncher2With([](Cruncher2Fields& f) {
         f.decruncher = {{"i_load_addr", "0x2000"}, {"i_line_number", "10"}};
     }),
     CommandResult::refusal(
         "The decruncher's load address and its BASIC line number exclude each other: a file "
         "that loads at an address of its own has no BASIC line. Clear one of them "
         "(decruncher...). Nothing was run.",
         Refusal::unreadableField)},
    // Inputs and output as typed; other options as typed before -o.
    {"InputsWithAddresses", cruncher2With([](Cruncher2Fields& f) {
         f.mode = Cruncher2Mode::mem;
         f.inputList = "game.prg,0x1001 data.bin,$c000";
     }),
     CommandResult::command("exomizer mem -o out.prg -- game.prg,0x1001 data.bin,$c000")},
    {"ChosenNamesQuoted", cruncher2With([](Cruncher2Fields& f) {
         f.toolPath = "'/opt/my tools/exomizer'";
         f.inputList = "'my game.prg' 'b c.prg'";
         f.output = "'my out.prg'";
     }),
     CommandResult::command(
         "'/opt/my tools/exomizer' sfx sys -t64 -o 'my out.prg' -- 'my game.prg' 'b c.prg'")},
    {"ChosenNamesQuotedForCmdExe", cruncher2With([](Cruncher2Fields& f) {
         f.toolPath = R"("C:\My Tools\exomizer.exe")";
         f.inputList = R"("C:\My Games\game.prg")";
         f.output = R"("C:\My Games\out.prg")";
     }),
     CommandResult::command(R"("C:\My Tools\exomizer.exe" sfx sys -t64 -o "C:\My Games\out.prg" )"
                            R"(-- "C:\My Games\game.prg")"),
     Interpreter::windowsCmd},
    {"InputNamedLikeAnOptionStaysAnInput",
     cruncher2With([](Cruncher2Fields& f) { f.inputList = "-x.prg"; }),
     CommandResult::command("exomizer sfx sys -t64 -o out.prg -- -x.prg")},
    // Other options word by word before -o, each quoted as its interpreter needs.
    {"OtherOptionsBeforeTheOutput", cruncher2With([](Cruncher2Fields& f) {
         f.ticked.insert("passes2");
         f.otherOptions = "-P 39 -T 4 -Di_ram_enter=$37";
     }),
     CommandResult::command(
         "exomizer sfx sys -t64 -p 100 -P 39 -T 4 '-Di_ram_enter=$37' -o out.prg -- game.prg")},
    {"OtherOptionsGroupedForSh",
     cruncher2With([](Cruncher2Fields& f) { f.otherOptions = R"(-s "lda #0 sta $d020")"; }),
     CommandResult::command("exomizer sfx sys -t64 -s 'lda #0 sta $d020' -o out.prg -- game.prg")},
    {"OtherOptionsGroupedForCmdExe",
     cruncher2With([](Cruncher2Fields& f) { f.otherOptions = "-s 'lda #0 sta $d020'"; }),
     CommandResult::command(
         R"(exomizer sfx sys -t64 -s "lda #0 sta $d020" -o out.prg -- game.prg)"),
     Interpreter::windowsCmd},
    {"OtherOptionsWithAnOpenQuoteAreRefused",
     cruncher2With([](Cruncher2Fields& f) { f.otherOptions = R"(-s "lda #0)"; }),
     CommandResult::refusal("The other options open a \" quote that is never closed: close it "
                            "with \" or remove it. Nothing was run.",
                            Refusal::unreadableField)},
    {"OtherOptionsOfBlanksAddNothing",
     cruncher2With([](Cruncher2Fields& f) { f.otherOptions = "  "; }),
     CommandResult::command("exomizer sfx sys -t64 -o out.prg -- game.prg")},
    // The limit and the required fields.
    {"LineAtTheLimitRuns",
     cruncher2With([](Cruncher2Fields& f) { f.inputList = std::string(987, 'a'); }),
     CommandResult::command(kCruncher2Frame + std::string(987, 'a'))},
    {"OneByteOverIsRefused",
     cruncher2With([](Cruncher2Fields& f) { f.inputList = std::string(988, 'a'); }),
     CommandResult::refusal("The command is 1024 bytes long; the limit is 1023. Nothing was run.",
                            Refusal::tooLong)},
    {"ToolPathEmpty", cruncher2With([](Cruncher2Fields& f) { f.toolPath.clear(); }),
     kCruncherMissingField},
    {"InputListEmpty", cruncher2With([](Cruncher2Fields& f) { f.inputList.clear(); }),
     kCruncherMissingField},
    {"OutputEmpty", cruncher2With([](Cruncher2Fields& f) { f.output.clear(); }),
     kCruncherMissingField},
    {"BlanksAreEmpty", cruncher2With([](Cruncher2Fields& f) { f.output = " \t "; }),
     kCruncherMissingField},
    {"MissingFieldBeforeLength", cruncher2With([](Cruncher2Fields& f) {
         f.inputList = kOneSpace;
         f.otherOptions = std::string(2000, 'x');
     }),
     kCruncherMissingField},
    {"AllThreeEmpty", Cruncher2Fields{}, kCruncherMissingField},
};

class Cruncher2Command : public testing::TestWithParam<Cruncher2Case> {};

TEST_P(Cruncher2Command, AssemblesOrRefuses) {
    const Cruncher2Case& row = GetParam();
    const CommandResult result = buildCruncher2Command(row.fields, row.interpreter);
    EXPECT_EQ(result.text(), row.expected.text());
    EXPECT_EQ(result.reason(), row.expected.reason());
}

INSTANTIATE_TEST_SUITE_P(Table, Cruncher2Command, testing::ValuesIn(kCruncher2Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Which controls each mode takes: the page greys exactly the others of these.
TEST(Cruncher2Command, ModeControlsBelongToTheirModes) {
    const std::pair<Cruncher2Mode, std::vector<std::string_view>> owned[] = {
        {Cruncher2Mode::sfx, {"Label15", "Edit14", "Label16", "target", "Label17", "effect"}},
        {Cruncher2Mode::mem, {"load2", "Edit15", "forward"}},
        {Cruncher2Mode::level, {"forward"}},
        {Cruncher2Mode::raw, {"backwards", "reverse", "decrunch"}},
    };
    std::vector<std::string_view> modeOnly;
    for (const auto& [mode, names] : owned) {
        modeOnly.insert(modeOnly.end(), names.begin(), names.end());
    }
    for (const auto& [mode, names] : owned) {
        for (const std::string_view name : modeOnly) {
            const bool expected = std::ranges::find(names, name) != names.end();
            EXPECT_EQ(takenIn(cruncher2OptionOf(name), mode), expected)
                << modeWord(mode) << ", " << name;
        }
        for (const std::string_view everywhere : {"compat", "speed", "Edit17", "passes2"}) {
            EXPECT_TRUE(takenIn(cruncher2OptionOf(everywhere), mode)) << everywhere;
        }
    }
}

// The options the overwrite check reads a value after, per mode, as the tool's usage has them:
// -f takes an assembler fragment in sfx only, -l belongs to mem, -t to sfx.
TEST(Cruncher2Command, ValueOptionsOfEachMode) {
    const std::pair<Cruncher2Mode, std::string> expected[] = {
        {Cruncher2Mode::sfx, "DMNPTXefmopstxy"},
        {Cruncher2Mode::mem, "MNPTelmop"},
        {Cruncher2Mode::level, "MNPTemop"},
        {Cruncher2Mode::raw, "MNPTemop"},
    };
    for (const auto& [mode, letters] : expected) {
        std::string read = cruncher2ToolRules(mode).valueOptions;
        std::ranges::sort(read);
        EXPECT_EQ(read, letters) << modeWord(mode);
    }
}

// The drop-down lists as the page shows them: C64 and border flash first, and every target
// only 3.x knows says so in its caption.
TEST(Cruncher2Command, TargetAndEffectLists) {
    ASSERT_EQ(kCruncher2Targets.size(), 14u);
    EXPECT_STREQ(kCruncher2Targets.front().number, "64");
    for (const Cruncher2Target& target : kCruncher2Targets) {
        EXPECT_EQ(std::string(target.caption).find("3.x") != std::string::npos, target.only3x)
            << target.caption;
        EXPECT_NE(std::string(target.caption).find(std::string("(") + target.number + ")"),
                  std::string::npos)
            << target.caption;
    }
    ASSERT_EQ(kCruncher2Effects.size(), 5u);
    EXPECT_STREQ(kCruncher2Effects.front().flag, "");
    EXPECT_STREQ(kCruncher2Effects[kNoEffect].flag, "-n");
}

// The PET 4032 has no border: 2.0.11 and 3.1.1 build its sfx only with -n, so choosing it shows
// "none"; every other machine keeps the effect chosen.
TEST(Cruncher2Command, ThePetShowsTheEffectThatBuildsForIt) {
    for (std::size_t target = 0; target < kCruncher2Targets.size(); ++target) {
        const bool pet = std::string(kCruncher2Targets[target].number) == "4032";
        for (std::size_t effect = 0; effect < kCruncher2Effects.size(); ++effect) {
            EXPECT_EQ(effectForTarget(target, effect), pet ? kNoEffect : effect)
                << kCruncher2Targets[target].caption << ", effect " << effect;
        }
    }
}

// An option value as typed, and as each interpreter's line must hold it so that the tool
// receives it as typed.
struct ValueCase {
    const char* name;
    std::string typed;
    std::string forPosixShell;
    std::string forWindowsCmd;
};

void PrintTo(const ValueCase& row, std::ostream* out) {
    *out << row.name;
}

const ValueCase kValueCases[] = {
    {"HexWithDollar", "$1001", "'$1001'", "$1001"},
    {"Space", "1 024", "'1 024'", "\"1 024\""},
    {"SpacesAround", " 1 024 ", "' 1 024 '", "\" 1 024 \""},
    {"SingleQuote", "it's", R"('it'\''s')", "it's"},
    {"DoubleQuotes", R"(say "hi")", R"('say "hi"')", R"("say \"hi\"")"},
    {"Backtick", "`id`", "'`id`'", "`id`"},
    {"Ampersand", "1&2", "'1&2'", R"("1&2")"},
    {"Percent", "%PATH%", "%PATH%", R"("%PATH%")"},
    {"TrailingBackslashInQuotes", R"(a b\)", R"('a b\')", R"("a b\\")"},
    {"PlainWord", "sys", "sys", "sys"},
    {"PlainAuto", "auto", "auto", "auto"},
    {"PlainNumber", "1024", "1024", "1024"},
    {"PlainHex", "0x1001", "0x1001", "0x1001"},
    {"PlainPair", "10,10", "10,10", "10,10"},
    {"EmptyStaysEmpty", "", "", ""},
};

// Each value field of the cruncher page with its box, ticked alone.
struct CruncherValueField {
    bool CruncherFields::*box;
    std::string CruncherFields::*value;
    const char* flag;
};

const CruncherValueField kCruncherValueFields[] = {
    {&CruncherFields::sys, &CruncherFields::sysValue, "-s"},              // Edit4
    {&CruncherFields::loadAddress, &CruncherFields::loadValue, "-l"},     // Edit7
    {&CruncherFields::maxOffset, &CruncherFields::maxOffsetValue, "-m"},  // Edit5
    {&CruncherFields::passes, &CruncherFields::passesValue, "-p"},        // Edit6
};

// The line that each value field gives for the typed value, written as the interpreter needs.
void expectEveryValueField(const std::string& typed, Interpreter interpreter,
                           const std::string& written) {
    for (const CruncherValueField& field : kCruncherValueFields) {
        CruncherFields fields = cruncherOpening();
        fields.sys = false;
        fields.*field.box = true;
        fields.*field.value = typed;
        EXPECT_EQ(
            buildCruncherCommand(fields, interpreter).text(),
            std::string(R"(C:\tools\exo.bat )") + field.flag + written + " -oout.prg game.prg")
            << "the field beside " << field.flag;
    }
    BasicFields fields = basicOpening();
    fields.renumber = true;
    fields.renumberValue = typed;  // Edit9
    EXPECT_EQ(buildBasicCommand(fields, interpreter).text(),
              "exobasic.exe -n" + written + " prog.prg");
}

// Each value field of the 2.x page with its box and mode, ticked alone.
struct Cruncher2ValueField {
    Cruncher2Mode mode;
    const char* box;
    const char* value;
    const char* flag;
};

const Cruncher2ValueField kCruncher2ValueFields[] = {
    {Cruncher2Mode::mem, "load2", "Edit15", "-l"},
    {Cruncher2Mode::raw, "maxoffset", "Edit17", "-m"},
    {Cruncher2Mode::raw, "maxlength", "Edit18", "-M"},
    {Cruncher2Mode::raw, "passes2", "Edit19", "-p"},
};

// The same on the 2.x page, where a value is a word of its own and an empty one is still a
// word; the start (Edit14) is written the same way after the mode (an empty start is refused).
void expectEveryCruncher2ValueField(const std::string& typed, Interpreter interpreter,
                                    std::string written) {
    if (typed.empty()) {
        written = interpreter == Interpreter::posixShell ? "''" : "\"\"";
    }
    for (const Cruncher2ValueField& field : kCruncher2ValueFields) {
        Cruncher2Fields fields = cruncher2Opening();
        fields.mode = field.mode;
        fields.ticked.insert(field.box);
        fields.values[field.value] = typed;
        EXPECT_EQ(buildCruncher2Command(fields, interpreter).text(),
                  std::string("exomizer ") + modeWord(field.mode) + " " + field.flag + " " +
                      written + " -o out.prg -- game.prg")
            << "the field beside " << field.flag;
    }
    Cruncher2Fields fields = cruncher2Opening();
    fields.start = typed;
    if (!typed.empty()) {
        EXPECT_EQ(buildCruncher2Command(fields, interpreter).text(),
                  "exomizer sfx " + written + " -t64 -o out.prg -- game.prg");
    }
}

class OptionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(OptionValue, ReachesTheToolAsTypedInEveryValueField) {
    const ValueCase& value = GetParam();
    expectEveryValueField(value.typed, Interpreter::posixShell, value.forPosixShell);
    expectEveryValueField(value.typed, Interpreter::windowsCmd, value.forWindowsCmd);
    expectEveryCruncher2ValueField(value.typed, Interpreter::posixShell, value.forPosixShell);
    expectEveryCruncher2ValueField(value.typed, Interpreter::windowsCmd, value.forWindowsCmd);
}

INSTANTIATE_TEST_SUITE_P(Table, OptionValue, testing::ValuesIn(kValueCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The pages' own lines hold plain values only: the same for both interpreters.
TEST(CommandBuilders, PlainLinesAreTheSameForBothInterpreters) {
    for (const CruncherCase& row : kCruncherCases) {
        EXPECT_EQ(buildCruncherCommand(row.fields, Interpreter::windowsCmd).text(),
                  buildCruncherCommand(row.fields, Interpreter::posixShell).text())
            << row.name;
    }
    for (const BasicCase& row : kBasicCases) {
        EXPECT_EQ(buildBasicCommand(row.fields, Interpreter::windowsCmd).text(),
                  buildBasicCommand(row.fields, Interpreter::posixShell).text())
            << row.name;
    }
}

}  // namespace
