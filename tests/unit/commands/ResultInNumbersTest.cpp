// The result in numbers under "finished": only for an output the run wrote, its size against
// the inputs' total, with stand-in runs that write, leave alone or fail.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>

#include "BasicCommand.h"
#include "CruncherCommand.h"
#include "CurrentFolder.h"
#include "ResultInNumbers.h"
#include "RunFlow.h"
#include "RunOutcomes.h"
#include "ScriptedServices.h"

namespace {

struct SizesCase {
    std::uintmax_t output;
    std::uintmax_t inputs;
    const char* text;
};

TEST(DescribeSizes, GroupsThousandsAndRoundsTheShare) {
    const SizesCase cases[] = {
        {1444, 2569, "out.prg: 1,444 bytes from 2,569 (56%)"},
        {12, 6144, "out.prg: 12 bytes from 6,144 (0%)"},
        {1, 200, "out.prg: 1 byte from 200 (1%)"},
        {999, 1000, "out.prg: 999 bytes from 1,000 (100%)"},
        {1234567, 1000, "out.prg: 1,234,567 bytes from 1,000 (123457%)"},
        {0, 100, "out.prg: 0 bytes from 100 (0%)"},
        {5, 0, "out.prg: 5 bytes from 0"},
    };
    for (const SizesCase& row : cases) {
        EXPECT_EQ(describeSizes("out.prg", row.output, row.inputs), row.text);
    }
}

// Scripted services whose run does what a stand-in tool would do to the files.
class StandInServices : public ScriptedServices {
  public:
    std::function<void()> duringRun = [] {};
    RunStatus runCommand(const std::string& commandLine) override {
        duringRun();
        return ScriptedServices::runCommand(commandLine);
    }
};

class ResultInNumbersRun : public CurrentFolder {
  protected:
    void SetUp() override {
        CurrentFolder::SetUp();
        write("gameA.prg", std::string(2000, 'a'));
        write("gameC.prg", std::string(569, 'c'));
    }

    // Gives the output a time of change an hour ago, as a run long before would have left it.
    void makeOld(const std::string& name) const {
        std::filesystem::last_write_time(
            folder / name, std::filesystem::file_time_type::clock::now() - std::chrono::hours(1));
    }

    // The last box after pressing the cruncher page's run button with this line.
    std::string lastBoxAfterCrunching(const std::string& line) {
        runOrRefuse(services, CommandResult::command(line), kCruncherToolRules);
        return services.log.back();
    }

    StandInServices services;
};

TEST_F(ResultInNumbersRun, AnOutputOfKnownSizeIsWeighedAgainstTheInputs) {
    services.duringRun = [this] { write("out.prg", std::string(1444, 'o')); };
    EXPECT_EQ(lastBoxAfterCrunching("exo.bat -s2061 -oout.prg gameA.prg gameC.prg,0x1000"),
              "box[ok/0]: finished\n\nout.prg: 1,444 bytes from 2,569 (56%)");
}

// A status of 0 from a run that left its output as it was is no success: the tools print their
// usage and exit 0 for an option they do not know. The tool's words, the reason first, stand under.
TEST_F(ResultInNumbersRun, AnOutputNotWrittenDuringTheRunIsAFailure) {
    const std::string noOutput =
        "box[Error/16]: The tool ended with status 0 but wrote no output file: out.prg.";
    struct Case {
        const char* name;
        std::function<void()> before;
    };
    const Case cases[] = {
        {"absent", [] {}},
        {"old", [this] { write("out.prg", "old"), makeOld("out.prg"); }},
        {"fresh from the run before", [this] { write("out.prg", "x"); }},
    };
    for (const Case& row : cases) {
        row.before();
        EXPECT_EQ(lastBoxAfterCrunching("exo.bat -oout.prg gameA.prg"), noOutput) << row.name;
    }
    services.runResults.push_back({true, 0, 0, "error, invalid option \"-P\" with argument \"0\""});
    EXPECT_EQ(lastBoxAfterCrunching("exo.bat -oout.prg gameA.prg"),
              noOutput + "\n\nerror, invalid option \"-P\" with argument \"0\"");
}

TEST_F(ResultInNumbersRun, TheBasicToolsUnwrittenOutputIsNamedBesideItsInput) {
    write("prog.prg", "p");
    runOrRefuse(services, CommandResult::command("exob.bat -r prog.prg"), kBasicToolRules);
    EXPECT_EQ(services.log.back(),
              "box[Error/16]: The tool ended with status 0 but wrote no output file: "
              "prog.prg.out.prg.");
}

TEST_F(ResultInNumbersRun, AnOldOutputWrittenAgainIsWeighed) {
    write("out.prg", "old");
    makeOld("out.prg");
    services.duringRun = [this] { write("out.prg", std::string(1000, 'o')); };
    EXPECT_EQ(lastBoxAfterCrunching("exo.bat -o out.prg gameA.prg"),
              "box[ok/0]: finished\n\nout.prg: 1,000 bytes from 2,000 (50%)");
}

TEST_F(ResultInNumbersRun, TheNameIsShownAsTheToolReceivedIt) {
    std::filesystem::create_directory(folder / "my out");
    services.duringRun = [this] { write("my out/a.prg", std::string(100, 'o')); };
    EXPECT_EQ(lastBoxAfterCrunching(named("exo.bat -o'@/my out/a.prg' gameA.prg")),
              named("box[ok/0]: finished\n\n@/my out/a.prg: 100 bytes from 2,000 (5%)"));
}

TEST_F(ResultInNumbersRun, AnInputWhoseSizeCannotBeReadAddsNoNumbers) {
    services.duringRun = [this] { write("out.prg", "new"); };
    EXPECT_EQ(lastBoxAfterCrunching("exo.bat -oout.prg gameA.prg missing.prg"),
              outcomeBox({true, 0, 0}));
}

TEST_F(ResultInNumbersRun, AFailedRunIsReportedAsOneWhateverItWrote) {
    services.duringRun = [this] { write("out.prg", "half"); };
    services.runResults.push_back({true, 1, 0});
    EXPECT_EQ(lastBoxAfterCrunching("exo.bat -oout.prg gameA.prg"), outcomeBox({true, 1, 0}));
}

// A line whose files the tool reads its own way is neither weighed nor taken for a failure.
TEST_F(ResultInNumbersRun, ALineThatCannotBeReadAddsNothing) {
    services.duringRun = [this] { write("out.prg", "new"); };
    EXPECT_EQ(lastBoxAfterCrunching("exo.bat -rq -oout.prg gameA.prg"), outcomeBox({true, 0, 0}));
}

TEST_F(ResultInNumbersRun, TheBasicToolsOutputStandsBesideItsInput) {
    write("prog.prg", std::string(2000, 'p'));
    services.duringRun = [this] { write("prog.prg.out.prg", std::string(1776, 'q')); };
    runOrRefuse(services, CommandResult::command("exob.bat -r prog.prg"), kBasicToolRules);
    EXPECT_EQ(services.log.back(),
              "box[ok/0]: finished\n\nprog.prg.out.prg: 1,776 bytes from 2,000 (89%)");
}

// Several inputs: each has an output of its own, which the run must write, and each is weighed.
TEST_F(ResultInNumbersRun, TheBasicToolIsHeldToEveryOutput) {
    const std::string line = "exob.bat -r gameA.prg gameC.prg";
    services.duringRun = [this] {
        write("gameA.prg.out.prg", std::string(1500, 'q'));
        write("gameC.prg.out.prg", std::string(500, 'q'));
    };
    runOrRefuse(services, CommandResult::command(line), kBasicToolRules);
    EXPECT_EQ(services.log.back(),
              "box[ok/0]: finished\n\ngameA.prg.out.prg: 1,500 bytes from 2,000 (75%)\n"
              "gameC.prg.out.prg: 500 bytes from 569 (88%)");

    makeOld("gameA.prg.out.prg");
    makeOld("gameC.prg.out.prg");
    services.duringRun = [this] { write("gameC.prg.out.prg", "again"); };
    runOrRefuse(services, CommandResult::command(line), kBasicToolRules);
    EXPECT_EQ(services.log.back(),
              "box[Error/16]: The tool ended with status 0 but wrote no output file: "
              "gameA.prg.out.prg.");

    makeOld("gameC.prg.out.prg");
    services.duringRun = [] {};
    runOrRefuse(services, CommandResult::command(line), kBasicToolRules);
    EXPECT_EQ(services.log.back(),
              "box[Error/16]: The tool ended with status 0 but wrote no output file: "
              "gameA.prg.out.prg and gameC.prg.out.prg.");
}

}  // namespace
