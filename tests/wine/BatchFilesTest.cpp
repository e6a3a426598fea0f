// The batch files that ship with the Windows program: they start the tool with the arguments
// unchanged, return its exit status, and say so plainly when the tool is missing or, for the
// cruncher, of a generation that reads other options.
#include <gtest/gtest.h>
#include <windows.h>

#include <filesystem>

#include "PlatformServices.h"
#include "ScratchFolder.h"
#include "ShellQuote.h"

namespace {

constexpr int kToolNotFound = 9009;

class BatchFiles : public testing::Test {
  protected:
    void SetUp() override {
        scratch.makeFolder("corvinta");
        scratch.makeFolder("tools");
        for (const char* launcher : {"exo.bat", "exob.bat"}) {
            scratch.copyFromTests(launcher, std::string("corvinta\\") + launcher);
        }
        for (const char* tool : {"exomizer.exe", "exobasic.exe"}) {
            scratch.copyFromTests("stub_tool.exe", std::string("tools\\") + tool);
        }
        originalPath = environment("PATH");
        setEnvironment("PATH", scratch.path("tools") + ";" + originalPath);
        setEnvironment("STUB_RECORD", scratch.path("arguments.bin"));
        setEnvironment("STUB_STATUS", "0");
    }

    void TearDown() override {
        setEnvironment("PATH", originalPath);
        setEnvironment("STUB_RECORD", "");
        setEnvironment("STUB_STATUS", "");
        setEnvironment("STUB_ERROR", "");
        setEnvironment("STUB_BARE_SLEEP", "");
    }

    RunStatus run(const std::string& launcher, const std::string& arguments) {
        const std::string line =
            quoteForWindowsCmd(scratch.path("corvinta\\" + launcher)) + " " + arguments;
        return services.runCommand(line + " 2>" + quoteForWindowsCmd(scratch.path("error.txt")));
    }

    std::vector<std::string> recorded() const { return splitAtNul(scratch.read("arguments.bin")); }

    ScratchFolder scratch;
    RealServices services;
    std::string originalPath;
};

TEST_F(BatchFiles, PassTheArgumentsUnchanged) {
    struct Row {
        const char* launcher;
        const char* arguments;
        std::vector<std::string> received;
    };
    const Row rows[] = {
        {"exo.bat", "-ssys -oout.prg game.prg", {"-ssys", "-oout.prg", "game.prg"}},
        {"exo.bat",
         "-ssys -n  -4  -r  -lauto -m1024 -p5 -oout.prg game.prg",
         {"-ssys", "-n", "-4", "-r", "-lauto", "-m1024", "-p5", "-oout.prg", "game.prg"}},
        {"exo.bat",
         R"(-s0x1001 -o"my out.prg" "my game.prg" "a&b.prg",0x801)",
         {"-s0x1001", "-omy out.prg", "my game.prg", "a&b.prg,0x801"}},
        {"exob.bat",
         "-n10,10 -N  -p  -t  -r -4 -c prog.prg",
         {"-n10,10", "-N", "-p", "-t", "-r", "-4", "-c", "prog.prg"}},
        {"exob.bat", R"("C:\My Dir\prog one.prg" b=c;d)", {R"(C:\My Dir\prog one.prg)", "b=c;d"}},
    };
    for (const Row& row : rows) {
        const RunStatus status = run(row.launcher, row.arguments);
        EXPECT_TRUE(status.started && status.exitStatus == 0) << row.arguments;
        EXPECT_EQ(recorded(), row.received) << row.launcher << " " << row.arguments;
    }
}

TEST_F(BatchFiles, ReturnTheToolsExitStatus) {
    for (const char* launcher : {"exo.bat", "exob.bat"}) {
        for (const int status : {1, 3, 255}) {
            setEnvironment("STUB_STATUS", std::to_string(status));
            EXPECT_EQ(run(launcher, "game.prg").exitStatus, status) << launcher;
        }
    }
}

TEST_F(BatchFiles, SayOnOneLineWhenTheToolIsMissing) {
    setEnvironment("PATH", originalPath);
    struct Row {
        const char* launcher;
        const char* tool;
        const char* advice;  // for the cruncher: which generation "browse" needs
    };
    const Row rows[] = {
        {"exo.bat", "exomizer.exe", "generation 1.1.x"},
        {"exob.bat", "exobasic.exe", "the BASIC page"},
    };
    for (const auto& [launcher, tool, advice] : rows) {
        EXPECT_EQ(run(launcher, "game.prg").exitStatus, kToolNotFound);
        const std::string message = scratch.read("error.txt");
        EXPECT_EQ(message.rfind(std::string(launcher) + ": " + tool + " was found neither", 0), 0u)
            << message;
        EXPECT_NE(message.find(advice), std::string::npos) << message;
        EXPECT_EQ(message.find('\n'), message.size() - 1) << message;
        EXPECT_TRUE(recorded().empty());
    }
}

TEST_F(BatchFiles, PreferTheToolBesideThem) {
    setEnvironment("PATH", originalPath);
    scratch.copyFromTests("stub_tool.exe", "corvinta\\exomizer.exe");
    EXPECT_EQ(run("exo.bat", "-ssys -oout.prg game.prg").exitStatus, 0);
    EXPECT_EQ(recorded(), (std::vector<std::string>{"-ssys", "-oout.prg", "game.prg"}));
}

// Started without arguments, each cruncher generation prints its usage (here on standard error,
// as the stand-in writes it): a 2.x or 3.x one is refused with one line, a 1.1.x one runs.
TEST_F(BatchFiles, ExoRunsNothingWithALaterCrunchersUsage) {
    struct Row {
        const char* usage;
        bool refused;
    };
    const Row rows[] = {
        {"usage: exomizer level|mem|sfx|raw|desfx [option]... infile[,<address>]...", true},
        {"usage: exomizer [option]... infile[,<address>]...  -s <address> adds basic-line", false},
    };
    for (const auto& [usage, refused] : rows) {
        setEnvironment("STUB_ERROR", usage);
        const RunStatus status = run("exo.bat", "-ssys -oout.prg game.prg");
        const std::string message = scratch.read("error.txt");
        if (refused) {
            EXPECT_EQ(status.exitStatus, 2);
            EXPECT_EQ(message,
                      "exo.bat: this exomizer.exe is of generation 2.x or later, which speaks "
                      "other options than the 1.1.4-5 page; use the 2.x page.\r\n");
            EXPECT_TRUE(recorded().empty());  // only the run that asked for the usage
        } else {
            EXPECT_EQ(status.exitStatus, 0) << message;
            EXPECT_EQ(recorded(), (std::vector<std::string>{"-ssys", "-oout.prg", "game.prg"}));
        }
    }
}

// A cruncher that does not answer when started without arguments is given about 5 seconds;
// then exo.bat says so on one line and runs nothing.
TEST_F(BatchFiles, ExoGivesUpOnACruncherThatDoesNotAnswer) {
    setEnvironment("STUB_BARE_SLEEP", "12000");
    const RunStatus status = run("exo.bat", "-ssys -oout.prg game.prg");
    EXPECT_EQ(status.exitStatus, 2);
    EXPECT_EQ(scratch.read("error.txt"),
              "exo.bat: cannot tell which generation exomizer.exe is: started without arguments "
              "to show its usage, it did not end within 5 seconds; nothing was run.\r\n");
    EXPECT_FALSE(std::filesystem::exists(scratch.path("arguments.bin")));
    // The folder goes at the end of the test: not while the tool still runs from it.
    for (int tries = 0; tries < 150 && !std::filesystem::exists(scratch.path("arguments.bin"));
         ++tries) {
        Sleep(100);
    }
}

}  // namespace
