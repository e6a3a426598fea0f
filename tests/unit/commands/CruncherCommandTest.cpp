// The cruncher's command line: order, spacing, unchanged texts and the required fields.
#include <gtest/gtest.h>

#include "CruncherCommand.h"

namespace {

struct CruncherCase {
    const char* name;
    CruncherFields fields;
    CommandResult expected;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const CruncherCase& row, std::ostream* out) {
    *out << row.name;
}

// The page as it opens (only sys ticked), with the three required fields filled.
CruncherFields opening() {
    return {.toolPath = R"(C:\tools\exo.bat)", .inputList = "game.prg", .output = "out.prg"};
}

CruncherFields with(void (*change)(CruncherFields&)) {
    CruncherFields fields = opening();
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
void fillEveryFieldWithSpaces(CruncherFields& f) {
    f.toolPath = f.inputList = f.output = " ";
}
#if defined(__GNUC__) && !defined(__clang__)
#pragma GCC diagnostic pop
#endif

CruncherFields everyBoxTicked() {
    CruncherFields fields = opening();
    fields.toolPath = "exomizer.exe";
    fields.noEffect = fields.c16 = fields.backwards = true;
    fields.loadAddress = fields.maxOffset = fields.passes = true;
    return fields;
}

// What the user reads when a required field is empty, word for word.
const CommandResult kMissing = CommandResult::refusal(
    "check Executable path or input file(s) or output file ", Refusal::missingField);

const CruncherCase kCases[] = {
    {"WorkedExampleOpening", opening(),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -oout.prg game.prg)")},
    {"WorkedExampleEveryBox", everyBoxTicked(),
     CommandResult::command("exomizer.exe -ssys -n  -4  -r  -lauto -m1024 -p5 -oout.prg game.prg")},
    {"NoBoxTicked", with([](CruncherFields& f) { f.sys = false; }),
     CommandResult::command(R"(C:\tools\exo.bat -oout.prg game.prg)")},
    {"NoEffectAlone", with([](CruncherFields& f) {
         f.sys = false;
         f.noEffect = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -n  -oout.prg game.prg)")},
    {"C16Alone", with([](CruncherFields& f) {
         f.sys = false;
         f.c16 = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -4  -oout.prg game.prg)")},
    {"BackwardsAlone", with([](CruncherFields& f) {
         f.sys = false;
         f.backwards = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -r  -oout.prg game.prg)")},
    {"LoadAddressAlone", with([](CruncherFields& f) {
         f.sys = false;
         f.loadAddress = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -lauto -oout.prg game.prg)")},
    {"MaxOffsetAlone", with([](CruncherFields& f) {
         f.sys = false;
         f.maxOffset = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -m1024 -oout.prg game.prg)")},
    {"PassesAlone", with([](CruncherFields& f) {
         f.sys = false;
         f.passes = true;
     }),
     CommandResult::command(R"(C:\tools\exo.bat -p5 -oout.prg game.prg)")},
    {"EmptySysValueLeavesFlagAlone", with([](CruncherFields& f) { f.sysValue.clear(); }),
     CommandResult::command(R"(C:\tools\exo.bat -s -oout.prg game.prg)")},
    {"BackwardsLoadAndSysAllPassed",
     with([](CruncherFields& f) { f.backwards = f.loadAddress = true; }),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -r  -lauto -oout.prg game.prg)")},
    {"ValuesPassedUnchanged", with([](CruncherFields& f) {
         f.sysValue = "0x080d";
         f.loadAddress = true;
         f.loadValue = "$1001";
         f.maxOffset = true;
         f.maxOffsetValue = " 1 024 ";
         f.passes = true;
         f.passesValue = "five";
     }),
     CommandResult::command(
         R"(C:\tools\exo.bat -s0x080d -l$1001 -m 1 024  -pfive -oout.prg game.prg)")},
    {"PathsWithSpacesAndQuotesUnchanged", with([](CruncherFields& f) {
         f.toolPath = R"("C:\My Tools\exo.bat")";
         f.inputList = "my game.prg 'b c.prg'";
         f.output = "my out.prg";
     }),
     CommandResult::command(R"("C:\My Tools\exo.bat" -ssys -omy out.prg my game.prg 'b c.prg')")},
    {"InputListBeginningWithSpace", with([](CruncherFields& f) { f.inputList = " game.prg"; }),
     CommandResult::command(R"(C:\tools\exo.bat -ssys -oout.prg  game.prg)")},
    {"SpacesAreNotEmpty", with(fillEveryFieldWithSpaces), CommandResult::command("  -ssys -o   ")},
    {"ToolPathEmpty", with([](CruncherFields& f) { f.toolPath.clear(); }), kMissing},
    {"InputListEmpty", with([](CruncherFields& f) { f.inputList.clear(); }), kMissing},
    {"OutputEmpty", with([](CruncherFields& f) { f.output.clear(); }), kMissing},
    {"AllThreeEmpty", CruncherFields{}, kMissing},
};

class CruncherCommand : public testing::TestWithParam<CruncherCase> {};

TEST_P(CruncherCommand, AssemblesOrRefuses) {
    const CommandResult result = buildCruncherCommand(GetParam().fields);
    EXPECT_EQ(result.text(), GetParam().expected.text());
    EXPECT_EQ(result.reason(), GetParam().expected.reason());
}

INSTANTIATE_TEST_SUITE_P(Table, CruncherCommand, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(CruncherCommandMessage, EndsWithOneSpace) {
    EXPECT_STREQ(kCruncherMissingFieldMessage,
                 "check Executable path or input file(s) or output file ");
}

}  // namespace
