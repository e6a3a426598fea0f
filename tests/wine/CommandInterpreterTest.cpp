// Runs through the real cmd.exe: quoted names reach a program as one argument each, byte for
// byte, and the exit status of what ran comes back as the run's outcome.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "InterpreterProcess.h"
#include "PlatformServices.h"
#include "RunFlow.h"
#include "RunOutcomes.h"
#include "ScratchFolder.h"
#include "ShellQuote.h"
#include "WindowsApi.h"

namespace {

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

// The names a line holds, read with %NAME% expanded, are what cmd.exe hands the program; a
// variable that is not set is not guessed at.
TEST_F(CmdRoundTrip, VariablesAreReadAsCmdExpandsThem) {
    _putenv("CORVINTA_GAMES=C:\\My Games");
    const std::string program = quoteForWindowsCmd(scratch.path("my tools\\print_args.exe"));
    const std::string line = program + R"( "%CORVINTA_GAMES%\a b.prg" %corvinta_games%\x.prg)";
    const std::optional<std::vector<std::string>> read = services.commandWords(line);
    ASSERT_TRUE(read);
    services.runCommand(line + " > " + quoteForWindowsCmd(scratch.path("arguments.bin")));
    EXPECT_EQ(std::vector<std::string>(read->begin() + 1, read->end()),
              splitAtNul(scratch.read("arguments.bin")));
    EXPECT_EQ(read->size(), 4u);
    EXPECT_EQ(services.commandWords(program + " %CORVINTA_NOT_SET%\\x.prg"), std::nullopt);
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

// What the interpreter's pipes hand on, stream by stream, read as the run's rule reads them.
class InterpreterOutput : public testing::Test {
  protected:
    void SetUp() override {
        scratch.makeFolder("my tools");
        scratch.copyFromTests("stub_tool.exe", "my tools\\stub_tool.exe");
    }
    void TearDown() override {
        for (const char* name :
             {"STUB_OUTPUT", "STUB_ERROR", "STUB_SLEEP", "STUB_STATUS", "STUB_DETACH"}) {
            setEnvironment(name, "");
        }
    }

    int run(const std::string& commandLine) {
        InterpreterProcess process;
        EXPECT_TRUE(process.start(commandLine));
        for (;;) {
            const bool ended = process.ended();
            readBoth(process);
            if (ended) {
                return process.exitStatus().exitStatus;
            }
            process.waitPumpingEvents({true, true});
        }
    }

    void readBoth(InterpreterProcess& process) {
        char buffer[4096];
        for (std::size_t got; (got = process.readArrived(OutputStream::standardOutput, buffer,
                                                         sizeof buffer)) > 0;) {
            output.append(buffer, got);
        }
        for (std::size_t got;
             (got = process.readArrived(OutputStream::standardError, buffer, sizeof buffer)) > 0;) {
            error.append(buffer, got);
        }
    }

    std::string stub() const { return quoteForWindowsCmd(scratch.path("my tools\\stub_tool.exe")); }

    ScratchFolder scratch;
    std::string output, error;
};

TEST_F(InterpreterOutput, BothStreamsComeBackApartWithTheStatus) {
    scratch.write("fails.bat",
                  "@echo off\r\necho working\r\n>&2 echo broken: no input\r\nexit /b 3\r\n");
    EXPECT_EQ(run(quoteForWindowsCmd(scratch.path("fails.bat"))), 3);
    EXPECT_EQ(output, "working\r\n");
    EXPECT_EQ(error, "broken: no input\r\n");
}

// More than the pipes hold at once: the tool is never stopped for good by a full pipe.
TEST_F(InterpreterOutput, ALargeOutputArrivesWhole) {
    setEnvironment("STUB_OUTPUT", "3000000");
    EXPECT_EQ(run(stub()), 0);
    EXPECT_EQ(output.size(), 3000000u);
    EXPECT_EQ(output.find_first_not_of('x'), std::string::npos);
}

// The cruncher ends every error with exit(-1): a failed run, never a failed start.
TEST_F(InterpreterOutput, AToolThatExitsWithMinusOneFailsWithItsWords) {
    setEnvironment("STUB_STATUS", "-1");
    setEnvironment("STUB_ERROR", "error: cant find sys address.");
    RealServices services;
    const RunStatus status = services.runCommand(stub());
    EXPECT_TRUE(status.started);
    EXPECT_EQ(status.exitStatus, -1);
    EXPECT_EQ(status.output, "error: cant find sys address.");
    // The status line of the outcome table's exit -1 comes first, the tool's words after it.
    EXPECT_EQ(describeRunFailure(status).rfind(outcomeText({true, -1, 0}), 0), 0u);
    EXPECT_EQ(run(stub()), -1);
    EXPECT_EQ(error, "error: cant find sys address.\r\n");
}

// The run ends with the interpreter, whatever it left running with the pipes still open.
TEST_F(InterpreterOutput, AChildLeftRunningIsNotWaitedFor) {
    setEnvironment("STUB_SLEEP", "4000");
    setEnvironment("STUB_RECORD", scratch.path("ended.bin"));
    EXPECT_EQ(run("start \"\" /b " + stub() + " & exit /b 0"), 0);
    EXPECT_FALSE(std::filesystem::exists(scratch.path("ended.bin")));
    setEnvironment("STUB_RECORD", "");
    // The folder goes at the end of the test: not while the child still runs from it.
    for (int tries = 0; tries < 100 && !std::filesystem::exists(scratch.path("ended.bin"));
         ++tries) {
        Sleep(100);
    }
}

// A helper that the tool starts detached (no console, a process group of its own, out of the job
// if it could) is still in the run's job: ending the tool ends it too.
TEST_F(InterpreterOutput, EndingTheToolEndsAHelperItStartedDetached) {
    setEnvironment("STUB_SLEEP", "60000");
    setEnvironment("STUB_DETACH", scratch.path("helper.txt"));
    InterpreterProcess process;
    ASSERT_TRUE(process.start(stub()));
    for (int tries = 0; tries < 300 && !std::filesystem::exists(scratch.path("helper.txt"));
         ++tries) {
        Sleep(100);
    }
    Sleep(100);  // the number is written just after the file appears
    const DWORD helperId = std::stoul(scratch.read("helper.txt"));
    HANDLE helper = OpenProcess(SYNCHRONIZE, FALSE, helperId);
    ASSERT_NE(helper, nullptr);
    EXPECT_EQ(WaitForSingleObject(helper, 0), static_cast<DWORD>(WAIT_TIMEOUT));
    process.endTree();
    EXPECT_EQ(WaitForSingleObject(helper, 5000), static_cast<DWORD>(WAIT_OBJECT_0));
    CloseHandle(helper);
}

TEST(InterpreterStart, OnlyAnInterpreterThatCannotStartIsReportedSo) {
    const std::string comspec = environment("COMSPEC");
    setEnvironment("COMSPEC", "C:\\nowhere\\cmd.exe");
    RealServices services;
    const RunStatus status = services.runCommand("exit /b 0");
    setEnvironment("COMSPEC", comspec);
    EXPECT_FALSE(status.started);
    EXPECT_EQ(describeRunFailure(status), outcomeText(RunStatus::notStarted()));
}

}  // namespace
