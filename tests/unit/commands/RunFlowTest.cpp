// The run flow through scripted services: preview, run, then the notice or the failure.
#include <gtest/gtest.h>

#include "BasicCommand.h"
#include "CruncherCommand.h"
#include "RunFlow.h"
#include "RunOutcomes.h"
#include "ScriptedServices.h"

namespace {

using Log = std::vector<std::string>;

constexpr Interpreter kSh = Interpreter::posixShell;
constexpr const char* kLine = "/opt/x/exo.bat -ssys -oout.prg game.prg";

// Every way a run can end, from the one table: the preview, the run, then what the user is told.
class RunFlowOutcome : public testing::TestWithParam<RunOutcome> {};

TEST_P(RunFlowOutcome, PreviewsRunsThenReports) {
    const RunStatus& status = GetParam().status;
    ScriptedServices services;
    services.runResults.push_back(status);
    runCommandFlow(services, kLine);
    const Log expected = {std::string("preview[x]: ") + kLine, std::string("run: ") + kLine,
                          GetParam().lastBox};
    EXPECT_EQ(services.log, expected);
    // The failure text on its own, as the documentation's examples and the backends' tests take it.
    const std::string failure = describeRunFailure(status);
    EXPECT_EQ(failure.empty() ? "box[ok/0]: finished" : "box[Error/16]: " + failure,
              GetParam().lastBox);
}

INSTANTIATE_TEST_SUITE_P(Table, RunFlowOutcome, testing::ValuesIn(kRunOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

// A tool that says where its result lands: the notice offers the picture (flags 8), which opens
// only when asked for.
TEST(RunFlow, TheNoticeOffersTheMemoryPictureWhereTheToolSaysWhereTheResultLands) {
    RunStatus said;
    said.standardOutputEnd =
        " Target is self-decrunching C64 executable,\n"
        "Memory layout:   |Start |End   |\n"
        " Decrunched data | $0801| $13C6|\n";
    for (const int answer : {box::IdOk, box::IdMemory}) {
        ScriptedServices services;
        services.runResults.push_back(said);
        services.boxAnswers.push_back(answer);
        runCommandFlow(services, kLine);
        Log expected = {std::string("preview[x]: ") + kLine, std::string("run: ") + kLine,
                        "box[ok/8]: finished"};
        if (answer == box::IdMemory) {
            expected.push_back("picture: Where the result lands on the C64");
        }
        EXPECT_EQ(services.log, expected);
    }
}

TEST(RunOrRefuse, MissingFieldShowsPlainErrorBoxAndRunsNothing) {
    ScriptedServices services;
    runOrRefuse(services, buildCruncherCommand({.toolPath = "exo.bat", .inputList = "a.prg"}, kSh),
                kCruncherToolRules);
    runOrRefuse(services, buildBasicCommand({.toolPath = "exob.bat"}, kSh), kBasicToolRules);
    const Log expected = {"box[Error/0]: " + kCruncherMissingField.text(),
                          "box[Error/0]: " + kBasicMissingField.text()};
    EXPECT_EQ(services.log, expected);
}

TEST(RunOrRefuse, TooLongShowsErrorBoxWithIconAndRunsNothing) {
    ScriptedServices services;
    runOrRefuse(services,
                buildBasicCommand({.toolPath = "exob", .inputList = std::string(1095, 'a')}, kSh),
                kBasicToolRules);
    const Log expected = {
        "box[Error/16]: The command is 1100 bytes long; the limit is 1023. Nothing was run."};
    EXPECT_EQ(services.log, expected);
}

TEST(RunOrRefuse, CommandGoesThroughTheRunFlow) {
    ScriptedServices services;
    services.runResults.push_back({true, 2, 0});
    runOrRefuse(services, buildBasicCommand({.toolPath = "exob", .inputList = "p.prg"}, kSh),
                kBasicToolRules);
    const Log expected = {"preview[x]: exob p.prg", "run: exob p.prg", outcomeBox({true, 2, 0})};
    EXPECT_EQ(services.log, expected);
}

TEST(RunOrRefuse, TheToolIsCheckedOnlyForACommandThatPassedTheOtherChecks) {
    ScriptedServices services;
    int asked = 0;
    const ToolCheck refusing = [&](Services&) {
        ++asked;
        return std::optional<std::string>("The option -y needs exomizer 3.x.");
    };
    runOrRefuse(services, buildBasicCommand({.toolPath = "exob"}, kSh), kBasicToolRules, {},
                refusing);
    EXPECT_EQ(asked, 0) << "a missing field is refused first";
    runOrRefuse(services, buildBasicCommand({.toolPath = "exob", .inputList = "p.prg"}, kSh),
                kBasicToolRules, {}, refusing);
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(services.log.back(), "box[Error/16]: The option -y needs exomizer 3.x.");
    EXPECT_TRUE(services.entriesStartingWith("preview").empty());
}

}  // namespace
