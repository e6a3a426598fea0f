// The run flow through scripted services: preview, run, then the notice or the failure.
#include <gtest/gtest.h>

#include "BasicCommand.h"
#include "CruncherCommand.h"
#include "RunFlow.h"
#include "ScriptedServices.h"

namespace {

using Log = std::vector<std::string>;

constexpr const char* kLine = "/opt/x/exo.bat -ssys -oout.prg game.prg";

struct OutcomeCase {
    const char* name;
    RunStatus status;
    const char* lastBox;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const OutcomeCase& row, std::ostream* out) {
    *out << row.name;
}

const OutcomeCase kOutcomes[] = {
    {"ExitZero", {true, 0, 0}, "box[ok/0]: finished"},
    {"ExitNonZero", {true, 1, 0}, "box[Error/16]: The command failed with exit status 1."},
    {"ExitStatusAboveSignalRangeWithoutSignal",
     {true, 255, 0},
     "box[Error/16]: The command failed with exit status 255."},
    {"KilledBySignal",
     {true, 139, 11},
     "box[Error/16]: The command failed with exit status 139 (signal 11, SIGSEGV)."},
    {"ExitZeroWithOutputStillSaysFinished",
     {true, 0, 0, "wrote 1776 bytes (7 blocks) to file \"in.prg.out.prg\""},
     "box[ok/0]: finished"},
    {"FailureShowsTheToolsLastWordsUnderTheStatus",
     {true, 255, 0, "error: cant find sys address."},
     "box[Error/16]: The command failed with exit status 255.\n\nerror: cant find sys address."},
    {"MissingToolShowsTheLaunchersWords",
     {true, 127, 0, "sh: 1: /opt/x/exo.bat: not found"},
     "box[Error/16]: The command failed with exit status 127.\n\nsh: 1: /opt/x/exo.bat: not "
     "found"},
    {"SignalAndTail",
     {true, 139, 11, "...\nline 2"},
     "box[Error/16]: The command failed with exit status 139 (signal 11, SIGSEGV).\n\n...\nline 2"},
    {"InterpreterNotStarted",
     {false, -1, 0},
     "box[Error/16]: The command interpreter could not be started."},
};

class RunFlowOutcome : public testing::TestWithParam<OutcomeCase> {};

TEST_P(RunFlowOutcome, PreviewsRunsThenReports) {
    ScriptedServices services;
    services.runResults.push_back(GetParam().status);
    runCommandFlow(services, kLine);
    const Log expected = {std::string("preview[x]: ") + kLine, std::string("run: ") + kLine,
                          GetParam().lastBox};
    EXPECT_EQ(services.log, expected);
}

INSTANTIATE_TEST_SUITE_P(Table, RunFlowOutcome, testing::ValuesIn(kOutcomes),
                         [](const auto& info) { return std::string(info.param.name); });

struct FailureTextCase {
    RunStatus status;
    std::string text;
};

TEST(DescribeRunFailure, NamesSignalsFromTheTable) {
    const FailureTextCase cases[] = {
        {{true, 0, 0}, ""},
        {{true, 129, 1}, "The command failed with exit status 129 (signal 1, SIGHUP)."},
        {{true, 137, 9}, "The command failed with exit status 137 (signal 9, SIGKILL)."},
        {{true, 143, 15}, "The command failed with exit status 143 (signal 15, SIGTERM)."},
        {{true, 159, 31}, "The command failed with exit status 159 (signal 31, SIGSYS)."},
        {{true, 160, 32}, "The command failed with exit status 160 (signal 32)."},
        {{true, 0, 6}, "The command failed with exit status 0 (signal 6, SIGABRT)."},
        {{true, -1073741819, 0}, "The command failed with exit status 0xC0000005."},
        {{false, 0, 0}, "The command interpreter could not be started."},
    };
    for (const FailureTextCase& row : cases) {
        EXPECT_EQ(describeRunFailure(row.status), row.text) << "signal " << row.status.signal;
    }
}

TEST(RunOrRefuse, MissingFieldShowsPlainErrorBoxAndRunsNothing) {
    ScriptedServices services;
    runOrRefuse(services, buildCruncherCommand({.toolPath = "exo.bat", .inputList = "a.prg"}));
    runOrRefuse(services, buildBasicCommand({.toolPath = "exob.bat"}));
    const Log expected = {"box[Error/0]: check Executable path or input file(s) or output file ",
                          "box[Error/0]: check Executable path or input file(s) "};
    EXPECT_EQ(services.log, expected);
}

TEST(RunOrRefuse, TooLongShowsErrorBoxWithIconAndRunsNothing) {
    ScriptedServices services;
    runOrRefuse(services,
                buildBasicCommand({.toolPath = "exob", .inputList = std::string(1095, 'a')}));
    const Log expected = {
        "box[Error/16]: The command is 1100 bytes long; the limit is 1023. Nothing was run."};
    EXPECT_EQ(services.log, expected);
}

TEST(RunOrRefuse, CommandGoesThroughTheRunFlow) {
    ScriptedServices services;
    services.runResults.push_back({true, 2, 0});
    runOrRefuse(services, buildBasicCommand({.toolPath = "exob", .inputList = "p.prg"}));
    const Log expected = {"preview[x]: exob p.prg", "run: exob p.prg",
                          "box[Error/16]: The command failed with exit status 2."};
    EXPECT_EQ(services.log, expected);
}

}  // namespace
