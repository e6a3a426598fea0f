// Both pages' command lines: order, spacing, texts as typed, option values quoted for each
// interpreter, and the required fields.
#include <gtest/gtest.h>

#include "BasicCommand.h"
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

class OptionValue : public testing::TestWithParam<ValueCase> {};

TEST_P(OptionValue, ReachesTheToolAsTypedInEveryValueField) {
    const ValueCase& value = GetParam();
    expectEveryValueField(value.typed, Interpreter::posixShell, value.forPosixShell);
    expectEveryValueField(value.typed, Interpreter::windowsCmd, value.forWindowsCmd);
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
