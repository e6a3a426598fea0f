// No run writes over its own input: names compared through the file system, and the refusal
// before the preview for every way a line can name one file twice.
#include <gtest/gtest.h>

#include "BasicCommand.h"
#include "Cruncher2Command.h"
#include "CruncherCommand.h"
#include "CurrentFolder.h"
#include "RunFlow.h"
#include "SameFile.h"
#include "ScriptedServices.h"

namespace {

// The current folder holds game.prg and other.prg, a folder sub/, and where the C++ library
// can make them (not on Windows), a symbolic link link.prg and a hard link hard.prg to
// game.prg and a link linked/ to sub/.
class FileFolder : public CurrentFolder {
  protected:
    void SetUp() override {
        CurrentFolder::SetUp();
        std::filesystem::create_directory(folder / "sub");
        write("game.prg", "\x01\x10game");
        write("other.prg", "\x01\x10other");
        write("v,1.prg",
              "\x01\x10"
              "comma");
        std::error_code symbolic, hard, folderLink;
        std::filesystem::create_symlink("game.prg", folder / "link.prg", symbolic);
        std::filesystem::create_hard_link(folder / "game.prg", folder / "hard.prg", hard);
        std::filesystem::create_directory_symlink("sub", folder / "linked", folderLink);
        linksMade = !symbolic && !hard && !folderLink;
    }
    bool lacks(bool needsLinks) const { return needsLinks && !linksMade; }

    bool linksMade = false;
};

struct SameCase {
    const char* name;
    const char* first;
    const char* second;
    bool same;
    bool needsLinks = false;
};

void PrintTo(const SameCase& row, std::ostream* out) {
    *out << row.name;
}

const SameCase kSameCases[] = {
    {"OneName", "game.prg", "game.prg", true},
    {"DotAndDotDot", "./sub/../game.prg", "game.prg", true},
    {"FullAndRelative", "@/game.prg", "game.prg", true},
    {"SymbolicLink", "link.prg", "game.prg", true, true},
    {"HardLink", "hard.prg", "game.prg", true, true},
    {"NewFileThroughALinkedFolder", "linked/new.prg", "sub/new.prg", true, true},
    {"DifferentFiles", "other.prg", "game.prg", false},
    {"NewFileBesideAnInput", "new.prg", "game.prg", false},
    {"FolderAndFile", "sub", "game.prg", false},
};

class SameFileTable : public FileFolder, public testing::WithParamInterface<SameCase> {};

TEST_P(SameFileTable, ComparesFilesNotSpellings) {
    if (lacks(GetParam().needsLinks)) {
        GTEST_SKIP() << "the C++ library makes no links here";
    }
    EXPECT_EQ(sameFile(named(GetParam().first), named(GetParam().second)), GetParam().same);
    EXPECT_EQ(sameFile(named(GetParam().second), named(GetParam().first)), GetParam().same);
}

INSTANTIATE_TEST_SUITE_P(Table, SameFileTable, testing::ValuesIn(kSameCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Names that differ only in case are one file exactly where the file system ignores case.
TEST_F(FileFolder, OtherCaseIsTheSameFileWhereTheFileSystemIgnoresCase) {
    const bool ignoresCase = std::filesystem::exists(folder / "GAME.PRG");
    EXPECT_EQ(sameFile("GAME.PRG", "game.prg"), ignoresCase);
}

// Stands for the refusal of a line whose names cannot be read for certain.
constexpr const char* kUnreadable = "";

struct LineCase {
    const char* name;
    const char* line;       // "@" stands for the folder
    const char* refusedAs;  // the name the refusal shows, kUnreadable, or nullptr when it runs
    bool needsLinks = false;
};

void PrintTo(const LineCase& row, std::ostream* out) {
    *out << row.name;
}

const LineCase kLineCases[] = {
    {"OutputIsTheInput", "exo.bat -ssys -ogame.prg game.prg", "game.prg"},
    {"OutputApartFromItsOption", "exo.bat -o game.prg other.prg game.prg", "game.prg"},
    {"InputWithALoadAddress", "exo.bat -r -ogame.prg game.prg,0x1000", "game.prg"},
    {"AnotherPathToIt", "exo.bat -o./sub/../game.prg game.prg", "./sub/../game.prg"},
    {"ThroughALink", "exo.bat -olink.prg game.prg", "link.prg", true},
    {"QuotedFullPath", "exo.bat -o'@/game.prg' 'game.prg'", "@/game.prg"},
    {"CommaInTheInputsName", "exo.bat -ov,1.prg v,1.prg", "v,1.prg"},
    {"AddressAfterACommaName", "exo.bat -ov,1.prg v,1.prg,0x801", "v,1.prg"},
    {"AssignmentsBeforeTheTool", "X=1 Y='a b' exo.bat -ogame.prg game.prg", "game.prg"},
    {"AnEmptyValueTakesTheOutput", "exo.bat -s -ogame.prg game.prg", nullptr},
    {"CutNameBesideTheWholeOne", "exo.bat -ov game.prg v,1.prg", nullptr},
    {"DifferentFiles", "exo.bat -oout.prg game.prg other.prg", nullptr},
    {"FlagsTheToolReadsItsOwnWayRun", "exo.bat -rq -ogame.prg game.prg", nullptr},
    {"UnreadableVariable", "exo.bat -ogame.prg game.prg $EXTRA", kUnreadable},
    {"UnreadablePattern", "exo.bat -ogame.prg g*.prg", kUnreadable},
    {"UnreadableCommandSubstitution", "exo.bat -oout.prg $(echo game.prg)", kUnreadable},
    {"UnreadableOperator", "exo.bat -oout.prg game.prg; rm game.prg", kUnreadable},
};

class OutputOverInput : public FileFolder, public testing::WithParamInterface<LineCase> {};

TEST_P(OutputOverInput, IsRefusedBeforeThePreview) {
    if (lacks(GetParam().needsLinks)) {
        GTEST_SKIP() << "the C++ library makes no links here";
    }
    ScriptedServices services;
    const std::string line = named(GetParam().line);
    runOrRefuse(services, CommandResult::command(line), kCruncherToolRules);
    if (GetParam().refusedAs == kUnreadable) {
        EXPECT_EQ(services.log,
                  (std::vector<std::string>{
                      "box[Error/16]: corvinta cannot tell which files this command reads and "
                      "writes from the way the line writes their names; write the names without "
                      "`$(...)`. Nothing was run."}));
    } else if (GetParam().refusedAs != nullptr) {
        const std::vector<std::string> expected = {
            "box[Error/16]: The output file is also an input: " + named(GetParam().refusedAs) +
            ". Nothing was run."};
        EXPECT_EQ(services.log, expected);
    } else {
        EXPECT_EQ(services.entriesStartingWith("run:"), (std::vector<std::string>{"run: " + line}));
    }
}

INSTANTIATE_TEST_SUITE_P(Table, OutputOverInput, testing::ValuesIn(kLineCases),
                         [](const auto& info) { return std::string(info.param.name); });

// exo.bat may hand the input to a later generation, which cuts "in.prg@0x0801" at the "@".
TEST_F(FileFolder, RawAddressForALaterGeneration) {
    ScriptedServices services;
    runOrRefuse(services, CommandResult::command("exo.bat -ogame.prg game.prg@0x0801"),
                kCruncherToolRules);
    EXPECT_EQ(services.log, (std::vector<std::string>{"box[Error/16]: The output file is also an "
                                                      "input: game.prg. Nothing was run."}));
}

// The same refusal for cmd.exe's reading of the line, with names in double quotes.
TEST_F(FileFolder, OutputOverInputForCmdExe) {
    ScriptedServices services;
    services.useWindowsConventions();
    write("a b.prg", "x");
    const std::string line = named(R"(exo.bat -ssys -o"@/a b.prg" "@/a b.prg",0x801)");
    runOrRefuse(services, CommandResult::command(line), kCruncherToolRules);
    EXPECT_EQ(services.log,
              (std::vector<std::string>{"box[Error/16]: The output file is also an input: " +
                                        named("@/a b.prg") + ". Nothing was run."}));
}

// The 2.x page's lines, read by the rules of their mode: every option of the mode ticked, and
// an output that is an input refused; the mode word and the start are never taken for inputs.
class Cruncher2OutputOverInput : public FileFolder,
                                 public testing::WithParamInterface<Cruncher2Mode> {
  protected:
    // The page with every box of every mode ticked, the given start, output and inputs.
    static Cruncher2Fields page(Cruncher2Mode mode, const char* start, const char* output) {
        Cruncher2Fields fields{.toolPath = "exomizer",
                               .inputList = "other.prg game.prg,0x1001",
                               .output = output,
                               .mode = mode,
                               .start = start,
                               .target = 2,
                               .effect = 2};
        fields.ticked = {"load2", "forward",   "backwards", "reverse", "compat",
                         "speed", "maxoffset", "maxlength", "passes2"};
        fields.otherOptions = "-P 39 -T 4";
        return fields;
    }
    static std::vector<std::string> logOf(const CommandResult& line, Cruncher2Mode mode) {
        ScriptedServices services;
        runOrRefuse(services, line, cruncher2ToolRules(mode));
        return services.log;
    }
};

TEST_P(Cruncher2OutputOverInput, IsRefusedByTheRulesOfTheMode) {
    const Cruncher2Mode mode = GetParam();
    const CommandResult line =
        buildCruncher2Command(page(mode, "$1001", "game.prg"), Interpreter::posixShell);
    EXPECT_EQ(logOf(line, mode),
              (std::vector<std::string>{
                  "box[Error/16]: The output file is also an input: game.prg. Nothing was run."}))
        << line.text();
}

TEST_P(Cruncher2OutputOverInput, LeadingWordsAreNoInputs) {
    const Cruncher2Mode mode = GetParam();
    for (const char* output : {modeWord(mode), "bin"}) {
        const CommandResult line =
            buildCruncher2Command(page(mode, "bin", output), Interpreter::posixShell);
        ScriptedServices services;
        runOrRefuse(services, line, cruncher2ToolRules(mode));
        EXPECT_EQ(services.entriesStartingWith("run:"),
                  (std::vector<std::string>{"run: " + line.text()}));
    }
}

// A name with "," that opens is read whole, one with "@" that does not is cut there.
TEST_P(Cruncher2OutputOverInput, InputsReadAsTheToolReadsThem) {
    const Cruncher2Mode mode = GetParam();
    const std::pair<const char*, const char*> cases[] = {
        {"game.prg@0x0801", "game.prg"}, {"v,1.prg", "v,1.prg"}, {"v,1.prg,0x801", "v,1.prg"}};
    for (const auto& [input, output] : cases) {
        Cruncher2Fields fields = page(mode, "sys", output);
        fields.inputList = input;
        EXPECT_EQ(logOf(buildCruncher2Command(fields, Interpreter::posixShell), mode),
                  (std::vector<std::string>{"box[Error/16]: The output file is also an input: " +
                                            std::string(output) + ". Nothing was run."}))
            << input;
    }
}

INSTANTIATE_TEST_SUITE_P(Modes, Cruncher2OutputOverInput,
                         testing::Values(Cruncher2Mode::sfx, Cruncher2Mode::mem,
                                         Cruncher2Mode::level, Cruncher2Mode::raw),
                         [](const auto& info) { return std::string(modeWord(info.param)); });

// The same for cmd.exe's reading, with a chosen name in double quotes.
TEST_F(FileFolder, Cruncher2OutputOverInputForCmdExe) {
    ScriptedServices services;
    services.useWindowsConventions();
    write("a b.prg", "x");
    const CommandResult line = buildCruncher2Command({.toolPath = "exomizer.exe",
                                                      .inputList = named(R"("@/a b.prg",0x1001)"),
                                                      .output = named(R"("@/a b.prg")"),
                                                      .start = "$1001"},
                                                     Interpreter::windowsCmd);
    runOrRefuse(services, line, cruncher2ToolRules(Cruncher2Mode::sfx));
    EXPECT_EQ(services.log,
              (std::vector<std::string>{"box[Error/16]: The output file is also an input: " +
                                        named("@/a b.prg") + ". Nothing was run."}));
}

// The BASIC tool writes <name>.out.prg for each input in turn, named after the file it opened:
// one input's output may be another input, which it would write over before reading it.
TEST_F(FileFolder, BasicToolOutputsAgainstEveryInput) {
    write("game.prg.out.prg",
          "\x01\x08"
          "earlier");
    write("other.prg.out.prg",
          "\x01\x08"
          "earlier");
    const std::pair<const char*, const char*> cases[] = {
        {"exob.bat game.prg game.prg.out.prg", "game.prg.out.prg"},
        {"exob.bat -r other.prg game.prg.out.prg game.prg", "game.prg.out.prg"},
        {"exob.bat other.prg,2049 other.prg.out.prg", "other.prg.out.prg"},
        {"exob.bat game.prg other.prg", nullptr},
        {"exob.bat game.prg.out.prg", nullptr},
    };
    for (const auto& [line, refusedAs] : cases) {
        ScriptedServices services;
        runOrRefuse(services, CommandResult::command(line), kBasicToolRules);
        if (refusedAs != nullptr) {
            EXPECT_EQ(
                services.log,
                (std::vector<std::string>{std::string("box[Error/16]: The output file is also an "
                                                      "input: ") +
                                          refusedAs + ". Nothing was run."}))
                << line;
        } else {
            EXPECT_EQ(services.entriesStartingWith("run:"),
                      (std::vector<std::string>{std::string("run: ") + line}));
        }
    }
}

// The preview may stay open while names change: the check is made again when it closes.
class RecheckAtTheRun : public FileFolder {
  protected:
    // The log of a crunch of other.prg into link.prg, with CHANGE made while the preview is open.
    std::vector<std::string> runWithChange(const std::function<void()>& change) {
        ScriptedServices services;
        services.duringPreview = change;
        runOrRefuse(services, CommandResult::command("exo.bat -olink.prg other.prg"),
                    kCruncherToolRules);
        return services.log;
    }
};

TEST_F(RecheckAtTheRun, ALinkMadeDuringThePreviewIsRefusedSayingWhatChanged) {
    std::filesystem::remove(folder / "link.prg");
    const std::vector<std::string> log = runWithChange([this] {
        std::error_code ignored;
        std::filesystem::create_symlink("other.prg", folder / "link.prg", ignored);
    });
    if (!std::filesystem::is_symlink(folder / "link.prg")) {
        GTEST_SKIP() << "the C++ library makes no links here";
    }
    EXPECT_EQ(log, (std::vector<std::string>{"preview[x]: exo.bat -olink.prg other.prg",
                                             "box[Error/16]: The output file is now also an "
                                             "input: link.prg now points to other.prg. Nothing "
                                             "was run."}));
}

TEST_F(RecheckAtTheRun, ALinkTurnedToAnotherFileRuns) {
    std::filesystem::remove(folder / "link.prg");
    const std::vector<std::string> log = runWithChange([this] { write("link.prg", "plain"); });
    EXPECT_EQ(log.size(), 3u);
    EXPECT_EQ(log.at(1), "run: exo.bat -olink.prg other.prg");
}

TEST_F(RecheckAtTheRun, AnInputRenamedOntoTheOutputIsRefused) {
    std::filesystem::remove(folder / "link.prg");
    std::error_code error;
    const std::vector<std::string> log = runWithChange([this, &error] {
        std::filesystem::create_hard_link(folder / "other.prg", folder / "link.prg", error);
    });
    if (error) {
        GTEST_SKIP() << "the C++ library makes no links here";
    }
    EXPECT_EQ(log.back(),
              "box[Error/16]: The output file is also an input: link.prg. Nothing was run.");
}

}  // namespace
