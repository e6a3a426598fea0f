// What the real tools wrote (recorded by recorded/record.sh), read as corvinta reads it: the line
// that names the error opens the failure box, whatever follows it; -v gives the version.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>

#include "LargerResult.h"
#include "RunFlow.h"
#include "ToolOutput.h"
#include "ToolVersion.h"
#include "ToolWordsExplained.h"

namespace {

std::string recorded(const std::string& name, const char* extension) {
    std::ifstream file(std::string(CORVINTA_RECORDED_TOOL_WORDS) + "/" + name + extension,
                       std::ios::binary);
    EXPECT_TRUE(file) << name << extension;
    std::ostringstream bytes;
    bytes << file.rdbuf();
    return bytes.str();
}

// What the box shows for the recorded case, the output read in blocks as a run reads it.
std::string shownFor(const std::string& name) {
    ToolOutput output;
    for (const auto& [stream, extension] : {std::pair{OutputStream::standardOutput, ".out"},
                                            std::pair{OutputStream::standardError, ".err"}}) {
        const std::string bytes = recorded(name, extension);
        for (std::size_t at = 0; at < bytes.size(); at += 100) {
            output.arrived(stream, std::string_view(bytes).substr(at, 100));
        }
    }
    return output.shown();
}

TEST(ErrorFirst, TheToolsErrorLineOpensTheBox) {
    struct Case {
        const char* name;
        const char* firstLine;
    };
    const Case cases[] = {
        {"exobasic-n-and-N", "error: the -N and -n options can't be combined."},
        {"exobasic-1.1.5-n-and-N", "error: the -N and -n options can't be combined."},
        {"exobasic-n-out-of-range",
         "error: invalid number for -n option, must be in the range of [0 - 63999]"},
        {"exobasic-unknown-option", "error, invalid option \"-o\""},
        {"exobasic-no-input", "error: at least one infile has to be specified."},
        {"exomizer-3.1.1-bad-target",
         "error: invalid value (99) for -t option, must be one of: 1, 20, 23, 52, 55, 16, 4, 64, "
         "65, 128, 162, 168, 4032, 48075."},
        {"exomizer-2.0.11-bad-target",
         "error: invalid value, 99, for -t option, must be one of 1, 20, 23, 52, 55, 16, 4, 64, "
         "128, 162 or 168."},
        {"exomizer-3.1.1-no-mode", "Error: required command is missing."},
        {"exomizer-2.0.11-no-mode", "Error: required command is missing."},
        {"exomizer-1.1.5-no-input", "error: no input files to process."},
        {"exomizer-2.0.11-unknown-option", "error, invalid option \"-P\" with argument \"0\""},
        {"exomizer-3.1.1-unknown-option", "error, invalid option \"-Z\""},
        {"exomizer-1.1.5-unknown-option", "error, invalid option \"-Z\""},
        {"exomizer-1.1.5-r-and-s", "error: the -r, -l or -s options can't be combined."},
        {"exomizer-3.1.1-passes-0",
         "Error: invalid value for -p option, must be in the range of [1 - 100]"},
        {"exomizer-3.1.1-no-start", "Error: no start argument given."},
        {"exomizer-2.0.11-no-start", "Error: no start argument given."},
        {"exomizer-3.1.1-raw-no-input", "Error: exactly one input file must be given."},
    };
    for (const Case& row : cases) {
        const std::string shown = shownFor(row.name);
        EXPECT_EQ(shown.substr(0, shown.find('\n')), row.firstLine) << row.name;
        EXPECT_EQ(shown.find(row.firstLine, 1), std::string::npos)
            << row.name << ": the error line stands twice";
    }
}

TEST(ErrorFirst, TheTailFollowsTheErrorLine) {
    const std::string shown = shownFor("exobasic-n-and-N");
    EXPECT_TRUE(shown.starts_with("error: the -N and -n options can't be combined.\n...\n"))
        << shown;
    // The error line, the mark of the cut, then the tail's 12 lines.
    EXPECT_EQ(std::count(shown.begin(), shown.end(), '\n'), 13) << shown;
}

// Each row of the table against the words the real tool wrote for its cause: the failure box
// shows the tool's words, then the advice.
TEST(ExplainedToolWords, EachRowMeetsTheRecordedWordsOfItsCause) {
    const std::pair<const char*, const char*> causes[] = {
        {"out of range for op $4C", "exomizer-3.1.1-start-bin"},
        {"Parse failure.", "exomizer-2.0.11-start-bin"},
        {"symbol c_effect_color not found", "exomizer-3.1.1-pet-border-flash"},
        {"symbol c_border_color not found", "exomizer-2.0.11-pet-fast-effect"},
        {"invalid address for -l option", "exomizer-2.0.11-load-auto"},
    };
    ASSERT_EQ(std::size(causes), kExplainedToolWords.size());
    for (std::size_t row = 0; row < kExplainedToolWords.size(); ++row) {
        const auto& [message, name] = causes[row];
        EXPECT_STREQ(kExplainedToolWords[row].message, message);
        RunStatus status{true, std::stoi(recorded(name, ".status")), 0, shownFor(name)};
        const std::string box = describeRunFailure(status);
        EXPECT_TRUE(box.ends_with(std::string("\n\n") + kExplainedToolWords[row].advice))
            << name << ": " << box;
        EXPECT_NE(box.find(message), std::string::npos) << name << ": " << box;
    }
    EXPECT_EQ(explainToolWords(shownFor("exomizer-3.1.1-bad-target")), std::nullopt);
}

TEST(ToolVersion, ReadFromWhatEachGenerationAnswersToV) {
    EXPECT_EQ(readExomizerVersion(recorded("exomizer-1.1.5-version", ".out")), "1.1.5");
    EXPECT_EQ(readExomizerVersion(recorded("exomizer-2.0.11-version", ".out")), "2.0.11");
    EXPECT_EQ(readExomizerVersion(recorded("exomizer-3.1.1-version", ".out")), "3.1.1");
}

TEST(LargerResult, TheDecrunchersSizeFromTheToolsMemoryLayout) {
    // A 542-byte VIC-20 program that does not crunch: the output holds its load address, the
    // crunched data ($0FFC to $1237) and the decruncher with its BASIC line.
    for (const auto& [name, bytes] : {std::pair{"exomizer-3.1.1-vic20-larger", "318"},
                                      std::pair{"exomizer-2.0.11-vic20-larger", "285"}}) {
        const std::uintmax_t size = std::stoul(recorded(name, ".size"));
        EXPECT_EQ(describeLargerResult(size, 542, recorded(name, ".out")),
                  std::string("The output is larger than the input: the decruncher (about ") +
                      bytes + " bytes) outweighs what crunching saves on a program this small.")
            << name;
        EXPECT_EQ(describeLargerResult(size, size, recorded(name, ".out")), std::nullopt) << name;
    }
    EXPECT_EQ(describeLargerResult(20, 10, " Writing 20 bytes to \"out\"."), std::nullopt)
        << "no decruncher: a decrunch grows its file";
}

}  // namespace
