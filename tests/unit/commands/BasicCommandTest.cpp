// The BASIC tool's command line: order, spacing, unchanged texts and the required fields.
#include <gtest/gtest.h>

#include "BasicCommand.h"

namespace {

struct BasicCase {
    const char* name;
    BasicFields fields;
    CommandResult expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const BasicCase& row, std::ostream* out) {
    *out << row.name;
}

BasicFields opening() {
    return {.toolPath = "exobasic.exe", .inputList = "prog.prg"};
}

BasicFields with(void (*change)(BasicFields&)) {
    BasicFields fields = opening();
    change(fields);
    return fields;
}

// GCC 12 at -O3 (a Release build) warns that assigning this one-character literal may copy a
// string over itself, which it cannot: a false -Wrestrict from inside libstdc++ (GCC bug
// 105329), silenced for this function only. Clang has no such warning.
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wrestrict"
#endif
void fillBothWithSpaces(BasicFields& f) {
    f.toolPath = f.inputList = " ";
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

// What the user reads when a required field is empty, word for word.
const CommandResult kMissing =
    CommandResult::refusal("check Executable path or input file(s) ", Refusal::missingField);

const BasicCase kCases[] = {
    {"WorkedExampleOpening", with([](BasicFields& f) { f.toolPath = R"(C:\tools\exob.bat)"; }),
     CommandResult::command(R"(C:\tools\exob.bat prog.prg)")},
    {"WorkedExampleEveryBox", with([](BasicFields& f) {
         f.renumber = f.extremeRenumber = f.packLines = f.trampoline = true;
         f.removeRems = f.plus4 = f.colourTable = true;
     }),
     CommandResult::command("exobasic.exe -n10,10 -N  -p  -t  -r -4 -c prog.prg")},
    {"RenumberAlone", with([](BasicFields& f) { f.renumber = true; }),
     CommandResult::command("exobasic.exe -n10,10 prog.prg")},
    {"ExtremeRenumberAlone", with([](BasicFields& f) { f.extremeRenumber = true; }),
     CommandResult::command("exobasic.exe -N  prog.prg")},
    {"PackLinesAlone", with([](BasicFields& f) { f.packLines = true; }),
     CommandResult::command("exobasic.exe -p  prog.prg")},
    {"TrampolineAlone", with([](BasicFields& f) { f.trampoline = true; }),
     CommandResult::command("exobasic.exe -t  prog.prg")},
    {"RemoveRemsAlone", with([](BasicFields& f) { f.removeRems = true; }),
     CommandResult::command("exobasic.exe -r prog.prg")},
    {"Plus4WithoutTrampoline", with([](BasicFields& f) { f.plus4 = true; }),
     CommandResult::command("exobasic.exe -4 prog.prg")},
    {"ColourTableAlone", with([](BasicFields& f) { f.colourTable = true; }),
     CommandResult::command("exobasic.exe -c prog.prg")},
    {"TrampolineThenPlus4", with([](BasicFields& f) { f.trampoline = f.plus4 = true; }),
     CommandResult::command("exobasic.exe -t  -4 prog.prg")},
    {"RemsBeforeColourTable", with([](BasicFields& f) { f.removeRems = f.colourTable = true; }),
     CommandResult::command("exobasic.exe -r -c prog.prg")},
    {"EmptyRenumberValue", with([](BasicFields& f) {
         f.renumber = true;
         f.renumberValue.clear();
     }),
     CommandResult::command("exobasic.exe -n prog.prg")},
    {"RenumberValuePassedUnchanged", with([](BasicFields& f) {
         f.renumber = true;
         f.renumberValue = "ten, \"0x0A\"";
     }),
     CommandResult::command("exobasic.exe -nten, \"0x0A\" prog.prg")},
    {"InputListBeginningWithSpace", with([](BasicFields& f) {
         f.toolPath = R"(C:\tools\exob.bat)";
         f.inputList = " prog.prg";
     }),
     CommandResult::command(R"(C:\tools\exob.bat  prog.prg)")},
    {"PathsWithSpacesUnchanged", with([](BasicFields& f) {
         f.toolPath = "/my tools/exob.bat";
         f.inputList = "my prog.prg";
     }),
     CommandResult::command("/my tools/exob.bat my prog.prg")},
    {"SpacesAreNotEmpty", with(fillBothWithSpaces), CommandResult::command("   ")},
    {"ToolPathEmpty", with([](BasicFields& f) { f.toolPath.clear(); }), kMissing},
    {"InputListEmpty", with([](BasicFields& f) { f.inputList.clear(); }), kMissing},
    {"BothEmpty", BasicFields{}, kMissing},
};

class BasicCommand : public testing::TestWithParam<BasicCase> {};

TEST_P(BasicCommand, AssemblesOrRefuses) {
    const CommandResult result = buildBasicCommand(GetParam().fields);
    EXPECT_EQ(result.text(), GetParam().expected.text());
    EXPECT_EQ(result.reason(), GetParam().expected.reason());
}

INSTANTIATE_TEST_SUITE_P(Table, BasicCommand, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BasicCommandMessage, EndsWithOneSpace) {
    EXPECT_STREQ(kBasicMissingFieldMessage, "check Executable path or input file(s) ");
}

}  // namespace
