// Reading a finished command line back: the words each interpreter hands the tool, checked
// against the real /bin/sh, and the files the tool reads and writes by its option rules.
#include <gtest/gtest.h>

#include <filesystem>
#include <random>

#include "BasicCommand.h"
#include "CmdVariables.h"
#include "CommandWords.h"
#include "CruncherCommand.h"
#include "ShellQuote.h"
#include "ThroughSh.h"
#include "ToolFiles.h"

// Names the files in test output (found by argument-dependent lookup, so outside the namespace).
void PrintTo(const ToolFiles& files, std::ostream* out) {
    *out << "output [" << files.output << "], inputs";
    // Brackets around each name keep blanks and empty names visible in a failure message.
    for (const std::string& input : files.inputs) {
        *out << " [" << input << "]";
    }
}

namespace {

using Words = std::vector<std::string>;

// One row of a splitting table. The shell rows serve twice: once against the reader's own result
// and once against the real shell.
struct SplitCase {
    // Becomes the last part of the test's name, so it must be unique within its table and hold
    // nothing but letters, digits and underscores.
    const char* name;
    std::string line;
    // An empty list is not the same as nullopt: the empty line reads with certainty as no words at
    // all.
    std::optional<Words> words;     // nullopt: the line cannot be read with certainty
    // After a program name, X=1 is an ordinary argument; at the start of a line it is an
    // assignment. Rows marked here are left out of the comparison that passes the line as
    // arguments.
    bool notAfterAProgram = false;  // what the line means depends on standing first
};

// Without this, GoogleTest would show a failing row as raw bytes.
void PrintTo(const SplitCase& row, std::ostream* out) {
    *out << row.name;
}

// Quoted and bare pieces that touch form one word: 'it' then \' then 's.prg' gives it's.prg.
// Inside double quotes a backslash is dropped only before characters it can escape, so \c keeps
// its backslash. Rows where the shell would expand, redirect or start something else expect
// nullopt, even though some words in them are plain. Braces are refused too, since shells differ
// on them.
const SplitCase kPosixCases[] = {
    {"PlainWords", "exo.bat -ssys -oout.prg game.prg",
     Words{"exo.bat", "-ssys", "-oout.prg", "game.prg"}},
    {"RunsOfBlanks", " exo.bat \t -o  out.prg  ", Words{"exo.bat", "-o", "out.prg"}},
    {"SingleQuotesWithAnEscapedQuote", R"('/my tools/exo' -o'my out.prg' 'it'\''s.prg')",
     Words{"/my tools/exo", "-omy out.prg", "it's.prg"}},
    {"QuotedValue", "exo -s'$1001' x", Words{"exo", "-s$1001", "x"}},
    {"DoubleQuotesWithEscapes", R"(exo "a \"b\" \\ \c")", Words{"exo", R"(a "b" \ \c)"}},
    {"BackslashOutsideQuotes", R"(exo a\ b.prg \$x)", Words{"exo", "a b.prg", "$x"}},
    {"EmptyQuotesMakeAWord", "exo '' \"\" x", Words{"exo", "", "", "x"}},
    {"EqualsAfterTheFirstWord", "exo a=b.prg", Words{"exo", "a=b.prg"}},
    {"Empty", "", Words{}},
    {"Expansion", "exo -s$1001 x", std::nullopt},
    {"ExpansionInDoubleQuotes", R"(exo "$HOME/x")", std::nullopt},
    {"CommandSubstitution", "exo `id`", std::nullopt},
    {"Sequence", "exo a; rm b", std::nullopt},
    {"Pipe", "exo a | tee b", std::nullopt},
    {"Background", "exo a & b", std::nullopt},
    {"Redirection", "exo a > b", std::nullopt},
    {"InputRedirection", "exo <a", std::nullopt},
    {"Glob", "exo *.prg", std::nullopt},
    {"OneCharacterGlob", "exo ?.prg", std::nullopt},
    {"Bracket", "exo [ab].prg", std::nullopt},
    {"HomeFolder", "exo ~/game.prg", std::nullopt},
    {"Comment", "exo a #b", std::nullopt},
    {"Subshell", "(exo a)", std::nullopt},
    {"Braces", "exo {a,b}", std::nullopt},
    {"Negation", "! exo a", std::nullopt},
    {"AssignmentsBeforeTheTool", "X=1 Y='a b' Z= exo a", Words{"exo", "a"}, true},
    {"OnlyAssignments", "X=1 Y=2", Words{}, true},
    {"EqualsInTheToolsPath", "./a=b/exo a=1", Words{"./a=b/exo", "a=1"}, true},
    {"QuotedNameIsNoAssignment", "'X'=1 exo", Words{"X=1", "exo"}},
    {"ExpansionInAnAssignment", "X=$HOME exo a", std::nullopt},
    {"UnbalancedSingleQuote", "exo 'a", std::nullopt},
    {"UnbalancedDoubleQuote", "exo \"a", std::nullopt},
    {"TrailingBackslash", "exo a\\", std::nullopt},
};

// Backslashes count as escapes only when they run up to a double quote: "C:\My Dir\\" ends in one
// backslash, while C:\a\\b.prg keeps both. An ampersand is plain inside quotes and makes the line
// unreadable outside them. A comma directly after the command name ends that name for cmd.exe, so
// exo.bat,x is refused, though a comma in a later word is kept.
const SplitCase kCmdCases[] = {
    {"PlainWords", R"(C:\tools\exo.bat -ssys -oout.prg game.prg)",
     Words{R"(C:\tools\exo.bat)", "-ssys", "-oout.prg", "game.prg"}},
    {"QuotedNames", R"("C:\My Tools\exo.bat" -o"my out.prg" "a&b.prg",0x801)",
     Words{R"(C:\My Tools\exo.bat)", "-omy out.prg", "a&b.prg,0x801"}},
    {"DoubledBackslashBeforeTheClosingQuote", R"(exo "C:\My Dir\\")",
     Words{"exo", R"(C:\My Dir\)"}},
    {"BackslashesElsewhereAreThemselves", R"(exo C:\a\\b.prg)", Words{"exo", R"(C:\a\\b.prg)"}},
    {"DollarAndSingleQuotesArePlain", "exo -s$1001 'a b'", Words{"exo", "-s$1001", "'a", "b'"}},
    {"EmptyQuotesMakeAWord", R"(exo "" x)", Words{"exo", "", "x"}},
    {"Variable", "exo %TEMP%\\a.prg", std::nullopt},
    {"VariableInQuotes", R"(exo "%TEMP%\a.prg")", std::nullopt},
    {"DelayedVariable", "exo !x!", std::nullopt},
    {"Sequence", "exo a & del b", std::nullopt},
    {"Pipe", "exo a | more", std::nullopt},
    {"Redirection", "exo a > b", std::nullopt},
    {"Escape", "exo a^&b", std::nullopt},
    {"Parenthesis", "exo (a)", std::nullopt},
    {"EscapedQuote", R"(exo "a\"b")", std::nullopt},
    {"DoubledQuoteInQuotes", R"(exo "a""b")", std::nullopt},
    {"UnbalancedQuote", R"(exo "a)", std::nullopt},
    {"CommandNameDelimiter", "exo.bat,x a", std::nullopt},
};

class PosixShellWords : public testing::TestWithParam<SplitCase> {};

TEST_P(PosixShellWords, AsShSplitsThem) {
    EXPECT_EQ(splitCommandWords(GetParam().line, Interpreter::posixShell), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Table, PosixShellWords, testing::ValuesIn(kPosixCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Kept apart from the shell's suite because the same text reads differently: -s$1001 is a plain
// word here, but an expansion that the shell reading refuses.
class WindowsCmdWords : public testing::TestWithParam<SplitCase> {};

TEST_P(WindowsCmdWords, AsCmdAndTheCRuntimeSplitThem) {
    EXPECT_EQ(splitCommandWords(GetParam().line, Interpreter::windowsCmd), GetParam().words);
}

INSTANTIATE_TEST_SUITE_P(Table, WindowsCmdWords, testing::ValuesIn(kCmdCases),
                         [](const auto& info) { return std::string(info.param.name); });

// Every line of the table that the reader reads, /bin/sh reads alike.
TEST(PosixShellWordsAgainstSh, TheReaderAgreesWithTheRealShell) {
    // popen() runs cmd.exe on Windows, even under wine where /bin/sh is in sight.
    if (std::filesystem::path::preferred_separator != '/' || !std::filesystem::exists("/bin/sh")) {
        GTEST_SKIP() << "no POSIX shell runs commands here";
    }
    for (const SplitCase& row : kPosixCases) {
        // Lines without a certain reading must not reach a real shell, which would act on them:
        // "exo a; rm b" would run rm.
        if (row.words && !row.notAfterAProgram) {
            // The expected words include "exo" itself, so the whole line is passed as arguments
            // and exo is not run. The row's name is added because one test covers the whole table.
            EXPECT_EQ(argumentsThroughSh(row.line), *row.words) << row.name;
        }
    }
}

// Assignments before the tool reach its environment, not its arguments.
TEST(PosixShellWordsAgainstSh, AssignmentsBeforeTheToolAreNoArguments) {
    if (std::filesystem::path::preferred_separator != '/' || !std::filesystem::exists("/bin/sh")) {
        GTEST_SKIP() << "no POSIX shell runs commands here";
    }
    // Quoted so that a build folder with blanks or quotes in its path still gives one word.
    const std::string tool = quoteForPosixShell(PRINT_ARGS_PROGRAM);
    // "Z= " assigns an empty value; the blank after it ends the assignment, so the tool is still
    // the first real word.
    const std::string line = "X=1 Y='a b' Z= " + tool + " a";
    // The two expectations differ by one word: the program reports its arguments without its own
    // name, while the reader keeps the tool as the first word. The extra parentheses stop the
    // macro from splitting at the comma inside the braces.
    EXPECT_EQ(argumentsThroughSh("", line), (Words{"a"}));
    EXPECT_EQ(splitCommandWords(line, Interpreter::posixShell), (Words{PRINT_ARGS_PROGRAM, "a"}));
}

// Names quoted for an interpreter read back as themselves, whatever bytes they hold.
TEST(CommandWordsRoundTrip, QuotedNamesReadBackWhole) {
    // A fixed seed repeats the same names on every run with the same standard library, so a
    // failure can be reproduced.
    std::mt19937 random(19820812);
    // Length 0 is included on purpose: an empty name must still come back as a word and not
    // vanish.
    std::uniform_int_distribution<int> length(0, 24);
    // Starts at 1 because a command line cannot carry a zero byte. The type is int because the
    // distribution is not defined for char types.
    std::uniform_int_distribution<int> byte(1, 255);
    for (int count = 0; count < 500; ++count) {
        std::string name(length(random), ' ');
        for (char& c : name) {
            c = static_cast<char>(byte(random));
        }
        // "exo " goes first so that the name is read as an argument and not by the rules for a
        // line's first word. Here every byte from 1 to 255 may occur, line breaks and single
        // quotes included.
        EXPECT_EQ(splitCommandWords("exo " + quoteForPosixShell(name), Interpreter::posixShell),
                  (Words{"exo", name}));
        // cmd.exe expands % and ! inside quotes; a Windows name cannot hold a double quote.
        if (name.find_first_of("%!\"\n\r") == std::string::npos) {
            // A name ending in a backslash is the delicate case: unless that backslash is doubled,
            // the closing quote reads as an escaped one and the line is refused.
            EXPECT_EQ(splitCommandWords("exo " + quoteForWindowsCmd(name), Interpreter::windowsCmd),
                      (Words{"exo", name}));
        }
    }
}

struct FilesCase {
    const char* name;
    Words arguments;  // the words after the tool's own name
    // nullopt when the words do not settle the files, such as an option lacking its value or a
    // line without input.
    std::optional<ToolFiles> files;
};

void PrintTo(const FilesCase& row, std::ostream* out) {
    *out << row.name;
}

// An option's value is the rest of its word or, if nothing follows the letter, the whole next
// word. So "-s" swallows "-oout.prg", no output is named, and the default a.prg is expected. A
// comma ends an input's name: game.prg,0x1000 reads game.prg. Several flags in one word are
// refused instead of taken apart.
const FilesCase kCruncherFiles[] = {
    {"TheOpeningPage", {"-ssys", "-oout.prg", "game.prg"}, ToolFiles{"out.prg", {"game.prg"}}},
    {"OutputApartFromItsOption", {"-o", "out.prg", "game.prg"}, ToolFiles{"out.prg", {"game.prg"}}},
    {"AddressIsNoPartOfTheName",
     {"-oout.prg", "game.prg,0x1000", "b.prg,$0801"},
     ToolFiles{"out.prg", {"game.prg", "b.prg"}}},
    {"EveryValueOptionTakesTheNextWord",
     {"-s", "sys", "-l", "auto", "-m", "1024", "-p", "5", "-o", "out.prg", "in.prg"},
     ToolFiles{"out.prg", {"in.prg"}}},
    {"AnEmptyValueTakesTheNextWordWhateverItHolds",
     {"-s", "-oout.prg", "game.prg"},
     ToolFiles{"a.prg", {"game.prg"}}},
    {"FlagsStandAlone",
     {"-n", "-4", "-r", "-oout.prg", "game.prg"},
     ToolFiles{"out.prg", {"game.prg"}}},
    {"OptionsAfterTheInputs", {"game.prg", "-oout.prg"}, ToolFiles{"out.prg", {"game.prg"}}},
    {"TheLastOutputCounts",
     {"-oa.prg", "-o", "b.prg", "game.prg"},
     ToolFiles{"b.prg", {"game.prg"}}},
    {"DoubleDashEndsOptions",
     {"-oout.prg", "--", "-o", "-x.prg"},
     ToolFiles{"out.prg", {"-o", "-x.prg"}}},
    {"ALoneDashIsAnInput", {"-oout.prg", "-"}, ToolFiles{"out.prg", {"-"}}},
    {"NoOutputOptionWritesTheDefault", {"game.prg"}, ToolFiles{"a.prg", {"game.prg"}}},
    {"SeveralFlagsInOneWord", {"-rq", "-oout.prg", "game.prg"}, std::nullopt},
    {"AValueOptionAtTheEnd", {"game.prg", "-o"}, std::nullopt},
    {"NoInput", {"-oout.prg"}, std::nullopt},
};

class CruncherFiles : public testing::TestWithParam<FilesCase> {};

TEST_P(CruncherFiles, ReadAsGeneration11ReadsItsOptions) {
    // No file check is passed, so names are cut at the comma by the text alone.
    EXPECT_EQ(readToolFiles(GetParam().arguments, kCruncherToolRules), GetParam().files);
}

INSTANTIATE_TEST_SUITE_P(Table, CruncherFiles, testing::ValuesIn(kCruncherFiles),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(BasicToolFiles, TheOutputStandsBesideTheOneInput) {
    // -n carries its value in the same word and -r takes none, which leaves one input; the output
    // is that whole path with .out.prg added, not the extension replaced.
    EXPECT_EQ(readToolFiles({"-n10,10", "-r", "/data/prog.prg"}, kBasicToolRules),
              (ToolFiles{"/data/prog.prg.out.prg", {"/data/prog.prg"}}));
    // The output is named after the file it read; the whole word when that names a file.
    EXPECT_EQ(readToolFiles({"a,2049"}, kBasicToolRules), (ToolFiles{"a.out.prg", {"a"}}));
    // Stands in for the disk: only the name with the comma in it can be opened. With this check
    // the reader keeps the whole word, where "a,2049" above was cut to "a".
    const FileOpens commaFileOpens = [](const std::string& name) { return name == "a,b.prg"; };
    EXPECT_EQ(readToolFiles({"a,b.prg"}, kBasicToolRules, commaFileOpens),
              (ToolFiles{"a,b.prg.out.prg", {"a,b.prg"}}));
    EXPECT_EQ(readToolFiles({"-n", "prog.prg"}, kBasicToolRules), std::nullopt);  // -n took it
    // Two inputs are refused here, although the cruncher's rules accept several.
    EXPECT_EQ(readToolFiles({"a.prg", "b.prg"}, kBasicToolRules), std::nullopt);
}

// A tool whose line starts with a mode and its start, with value options of its own, as the
// later cruncher generations read theirs.
TEST(ToolFiles, LeadingWordsAndOtherValueOptions) {
    // Each letter in valueOptions takes a value, and the first two words are skipped before
    // options are read.
    const ToolRules modeFirst = {.valueOptions = "lmMptePNDxXsf",
                                 .leadingWords = 2,
                                 .outputOption = 'o',
                                 .defaultOutput = "a.out",
                                 .inputNames = NameReading::commaOrAt};
    // After sfx and sys, -t has its value attached, -x takes "1" and -o takes "out.prg". The
    // double dash ends the options, and g.prg,0x801 loses its address.
    EXPECT_EQ(readToolFiles({"sfx", "sys", "-t4", "-x", "1", "-o", "out.prg", "--", "g.prg,0x801"},
                            modeFirst),
              (ToolFiles{"out.prg", {"g.prg"}}));
    EXPECT_EQ(readToolFiles({"sfx", "sys", "g.prg"}, modeFirst), (ToolFiles{"a.out", {"g.prg"}}));
    // Both words count as leading ones, so no input remains.
    EXPECT_EQ(readToolFiles({"sfx", "sys"}, modeFirst), std::nullopt);
}

// The whole reading, from the finished line.
TEST(ReadCommandFiles, FromTheLineAsTheInterpreterAndTheToolReadIt) {
    // The quoted name and the address after it join into one word before the address is cut off.
    // Output and input may be the same file, and it is then reported in both places.
    EXPECT_EQ(readCommandFiles("'/my tools/exo.bat' -ssys -o 'my game.prg' 'my game.prg',0x1001",
                               Interpreter::posixShell, kCruncherToolRules),
              (ToolFiles{"my game.prg", {"my game.prg"}}));
    EXPECT_EQ(readCommandFiles(R"("C:\My Tools\exo.bat" -o"C:\a b.prg" "C:\a b.prg")",
                               Interpreter::windowsCmd, kCruncherToolRules),
              (ToolFiles{R"(C:\a b.prg)", {R"(C:\a b.prg)"}}));
    // The output is readable, but the pattern could stand for any number of files, so the whole
    // reading is given up.
    EXPECT_EQ(
        readCommandFiles("exo.bat -oout.prg *.prg", Interpreter::posixShell, kCruncherToolRules),
        std::nullopt);
    // An empty line splits into no words, so there is not even a tool name to step over.
    EXPECT_EQ(readCommandFiles("", Interpreter::posixShell, kCruncherToolRules), std::nullopt);
}

// cmd.exe expands %NAME% once, before it reads the line; anything it would read otherwise is
// left for the word reader or refused.
TEST(CmdVariables, ExpandedAsCmdExpandsTheLine) {
    // A fixed set of variables keeps the result independent of the machine's environment. ODD
    // holds text that looks like a variable, to show whether a value is expanded a second time.
    const VariableLookup lookup = [](const std::string& name) -> std::optional<std::string> {
        if (name == "TEMP") {
            return R"(C:\Temp)";
        }
        return name == "ODD" ? std::optional<std::string>("%TEMP%") : std::nullopt;
    };
    const struct {
        const char* line;
        std::optional<std::string> expanded;
    } rows[] = {
        {"exo %TEMP%\\a.prg", R"(exo C:\Temp\a.prg)"},
        {"exo \"%TEMP%\\a b.prg\" %TEMP%", "exo \"C:\\Temp\\a b.prg\" C:\\Temp"},
        {"exo %ODD%", "exo %TEMP%"},  // once: the value is not expanded again
        {"exo 100% sure", "exo 100% sure"},
        {"exo %UNSET%", std::nullopt},
        {"exo %TEMP:~0,2%", std::nullopt},
        {"exo %%", std::nullopt},
    };
    // A single percent sign without a partner stays as it is. An unset name, the substring form
    // and an empty name between two signs give nullopt, so no half-expanded line is passed on.
    for (const auto& row : rows) {
        EXPECT_EQ(expandCmdVariables(row.line, lookup), row.expanded) << row.line;
    }
}

}  // namespace
