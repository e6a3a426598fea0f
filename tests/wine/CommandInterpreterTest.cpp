// Runs through the real cmd.exe: quoted names reach a program as one argument each, byte for
// byte, and the exit status of what ran comes back as the run's outcome.
#include <gtest/gtest.h>

#include <cerrno>

#include "CommandInterpreter.h"
#include "RealServices.h"
#include "ScratchFolder.h"
#include "ShellQuote.h"

namespace {

TEST(RunStatusFromSystem, TellsAFailedStartFromAnExitStatus) {
    struct Row {
        int result, errorNumber;
        RunStatus expected;
    };
    const Row rows[] = {
        {0, 0, {true, 0, 0}},        {3, 0, {true, 3, 0}}, {9009, 0, {true, 9009, 0}},
        {-1, ENOENT, {false, 0, 0}},  // cmd.exe itself could not be started
        {-1, 0, {true, -1, 0}},       // a program that exited with -1
    };
    for (const Row& row : rows) {
        const RunStatus status = runStatusFromSystem(row.result, row.errorNumber);
        EXPECT_EQ(status.started, row.expected.started) << row.result;
        EXPECT_EQ(status.exitStatus, row.expected.exitStatus) << row.result;
        EXPECT_EQ(status.signal, 0) << row.result;
    }
}

// The argument recorder stands in a folder whose name holds a space, so that its own path needs
// quotes too: the case in which cmd.exe would strip the wrong quotes.
class CmdRoundTrip : public testing::Test {
  protected:
    void SetUp() override {
        scratch.makeFolder("my tools");
        scratch.copyFromTests("print_args.exe", "my tools\\print_args.exe");
    }

    std::vector<std::string> argumentsThroughCmd(const std::vector<std::string>& names) {
        std::string line = quoteForWindowsCmd(scratch.path("my tools\\print_args.exe"));
        for (const std::string& name : names) {
            line += " " + quoteForWindowsCmd(name);
        }
        line += " > " + quoteForWindowsCmd(scratch.path("arguments.bin"));
        const RunStatus status = services.runCommand(line);
        EXPECT_TRUE(status.started && status.exitStatus == 0) << line;
        return splitAtNul(scratch.read("arguments.bin"));
    }

    ScratchFolder scratch;
    RealServices services;
};

TEST_F(CmdRoundTrip, NamesArriveAsOneArgumentEach) {
    const std::vector<std::string> names = {
        "plain.prg",
        "with space.prg",
        "two  spaces ",
        "a&b.prg",
        "a|b",
        "a^b.prg",
        "(paren).prg",
        "semi;colon.prg",
        "comma,name.prg",
        "equals=name.prg",
        "100%.prg",
        "bang!.prg",
        "it's.prg",
        "<less>",
        "-n",
        "",
        R"(C:\My Dir\)",
        R"(C:\My Dir\\)",
        R"(\\server\share\game.prg)",
        "latin \xe9\xfc.prg",
    };
    for (const std::string& name : names) {
        EXPECT_EQ(argumentsThroughCmd({name}), std::vector<std::string>{name});
    }
    EXPECT_EQ(argumentsThroughCmd(names), names);
}

TEST_F(CmdRoundTrip, ExitStatusOfABatchFileComesBack) {
    for (const int status : {0, 1, 3, 255}) {
        scratch.write("status.bat", "@exit /b " + std::to_string(status) + "\r\n");
        const RunStatus outcome =
            services.runCommand(quoteForWindowsCmd(scratch.path("status.bat")));
        EXPECT_TRUE(outcome.started);
        EXPECT_EQ(outcome.exitStatus, status);
        EXPECT_EQ(outcome.signal, 0);
    }
}

TEST_F(CmdRoundTrip, AMissingProgramIsAFailure) {
    const RunStatus outcome =
        services.runCommand(quoteForWindowsCmd(scratch.path("no such tool.exe")) + " 2>nul");
    EXPECT_TRUE(outcome.started);
    EXPECT_NE(outcome.exitStatus, 0);
}

}  // namespace
