// The tail a failure box shows: what is kept, how lines end, what reads '?', where the cut shows,
// and which of the two streams says why.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "OutputTail.h"
#include "ProgressLine.h"
#include "ToolOutput.h"

namespace {

// One row of the tail table. Its name also becomes part of the generated test's name, where
// googletest accepts no spaces or punctuation and no duplicates.
struct TailCase {
    const char* name;
    std::vector<std::string> chunks;  // appended in this order, as the streams were read
    std::string shown;
};

// googletest finds this overload by argument-dependent lookup, so it must stay in the namespace of
// TailCase. With it a failure prints the row's name instead of the struct's raw bytes.
void PrintTo(const TailCase& row, std::ostream* out) {
    *out << row.name;
}

std::string numberedLines(int count) {
    std::string text;
    for (int i = 1; i <= count; ++i) {
        text += "line " + std::to_string(i) + "\n";
    }
    return text;
}

// Each line as a read of its own, as a tool that flushes every line delivers them.
std::vector<std::string> linesReadOneByOne(int count) {
    std::vector<std::string> reads;
    for (int i = 1; i <= count; ++i) {
        reads.push_back("line " + std::to_string(i) + "\n");
    }
    return reads;
}

// Builds text whose cut falls inside a character. 3000 times the two-byte "é" plus "!" is 6001
// bytes; the last 2000 are "!", 999 whole "é" and one stray second byte, which the tail drops
// rather than showing as '?'.
std::string repeated(const std::string& piece, std::size_t times) {
    std::string text;
    for (std::size_t i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}

// Defined above the table because globals of one file are initialised in order and the table
// copies it. The line end that follows it counts towards the 2000 kept bytes, which is why 1999
// 'x' are expected.
const std::string kFiveMegabytes(5 * 1024 * 1024, 'x');

const TailCase kCases[] = {
    {"NoOutput", {}, ""},
    {"OnlyLineEnds", {"\n\r\n\n"}, ""},
    {"OneLine", {"error: cant find sys address.\n"}, "error: cant find sys address."},
    {"LastLineWithoutLineEnd",
     {"usage\nError: required command is missing."},
     "usage\nError: required command is missing."},
    {"TwelveLinesShowWhole",
     {numberedLines(12)},
     "line 1\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\nline "
     "11\nline 12"},
    {"ThirteenLinesLoseTheFirst",
     {numberedLines(13)},
     "...\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\nline "
     "11\nline 12\nline 13"},
    {"FiveMegabyteLineKeepsTheLast2000Bytes",
     {kFiveMegabytes, "\n"},
     "...\n" + std::string(1999, 'x')},
    {"ExactlyTheKeptSizeIsNotCut", {std::string(2000, 'y')}, std::string(2000, 'y')},
    {"OneByteMoreIsCut", {"z", std::string(2000, 'y')}, "...\n" + std::string(2000, 'y')},
    {"CutInsideACharacterDropsItsStrayEnd",
     {repeated("é", 3000) + "!"},
     "...\n" + repeated("é", 999) + "!"},
    {"ValidUtf8StaysAsWritten", {"wrote \"spiel.prg\" é € 😀\n"}, "wrote \"spiel.prg\" é € 😀"},
    {"BytesThatAreNotUtf8ReadAsQuestionMarks",
     {"caf\xE9 \xFF \xC0\x80 \xED\xA0\x80 \xF4\x90\x80\x80 \xE2\x82\n"},
     "caf? ? ?? ??? ???? ??"},
    {"ControlCharactersReadAsQuestionMarks", {"a\tb\x1B[1mc\x7F d\xC2\x85\n"}, "a?b?[1mc? d?"},
    {"CrLfEndsALine", {"one\r\ntwo\r\n"}, "one\ntwo"},
    {"LoneCrProgressLinesEachEndALine", {"10%\r20%\r30%\rdone\n"}, "10%\n20%\n30%\ndone"},
    {"CrLfSplitBetweenReads", {"one\r", "\ntwo"}, "one\ntwo"},
    {"ReadsKeepTheirOrder",
     {"read 2000 bytes\n", "error, invalid option \"-o\"\n", "usage: exobasic\n"},
     "read 2000 bytes\nerror, invalid option \"-o\"\nusage: exobasic"},
    {"ManySmallReadsKeepOnlyTheEnd", linesReadOneByOne(500),
     "...\nline 489\nline 490\nline 491\nline 492\nline 493\nline 494\nline 495\nline 496\nline "
     "497\nline 498\nline 499\nline 500"},
};

class OutputTailTable : public testing::TestWithParam<TailCase> {};

TEST_P(OutputTailTable, ShowsTheEndOfTheOutput) {
    OutputTail tail;
    for (const std::string& chunk : GetParam().chunks) {
        // The same tail takes every chunk, so state such as a CR at the end of one read must carry
        // over: "one\r" then "\ntwo" is one line end, not two.
        tail.append(chunk);
    }
    EXPECT_EQ(tail.text(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, OutputTailTable, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

constexpr OutputStream kOut = OutputStream::standardOutput;
constexpr OutputStream kErr = OutputStream::standardError;

struct ReasonCase {
    const char* name;
    std::vector<std::pair<OutputStream, std::string>> reads;  // in the order they were read
    std::string shown;
};

void PrintTo(const ReasonCase& row, std::ostream* out) {
    *out << row.name;
}

// A usage text of 30 lines, as the tools print it on standard output, one read per line.
std::vector<std::pair<OutputStream, std::string>> usageRead() {
    // Thirty lines are more than the twelve a tail keeps, so a reason written before them would be
    // pushed out if both streams shared one tail.
    std::vector<std::pair<OutputStream, std::string>> reads;
    for (const std::string& line : linesReadOneByOne(30)) {
        reads.emplace_back(kOut, "usage " + line);
    }
    return reads;
}

// The fold over the comma operator inserts the parts from left to right, so the order of the
// arguments is the order in which the reads arrive.
template <typename... Parts>
std::vector<std::pair<OutputStream, std::string>> joined(Parts... parts) {
    std::vector<std::pair<OutputStream, std::string>> reads;
    (reads.insert(reads.end(), parts.begin(), parts.end()), ...);
    return reads;
}

const std::vector<std::pair<OutputStream, std::string>> kReason{
    {kErr, "error: the -r, -l or -s options can't be combined.\n"}};

// Standard error wins whenever its tail has text, wherever it stood among the reads. Line ends
// alone leave that tail empty, so standard output is shown instead.
const ReasonCase kReasonCases[] = {
    {"NothingWritten", {}, ""},
    {"ReasonBeforeTheUsage", joined(kReason, usageRead()),
     "error: the -r, -l or -s options can't be combined."},
    {"ReasonAfterTheUsage", joined(usageRead(), kReason),
     "error: the -r, -l or -s options can't be combined."},
    {"OnlyStandardOutput",
     {{kOut, "read 2000 bytes\n"}, {kOut, "wrote 1776 bytes\n"}},
     "read 2000 bytes\nwrote 1776 bytes"},
    {"OnlyLineEndsOnStandardErrorShowNothing",
     {{kOut, "usage: exobasic\n"}, {kErr, "\n\r\n"}},
     "usage: exobasic"},
    {"StandardErrorKeepsItsOwnTail",
     joined(usageRead(), std::vector{std::pair{kErr, numberedLines(13)}}),
     "...\nline 2\nline 3\nline 4\nline 5\nline 6\nline 7\nline 8\nline 9\nline 10\nline "
     "11\nline 12\nline 13"},
};

class ToolOutputReason : public testing::TestWithParam<ReasonCase> {};

TEST_P(ToolOutputReason, ShowsStandardErrorFirst) {
    ToolOutput output;
    for (const auto& [stream, bytes] : GetParam().reads) {
        output.arrived(stream, bytes);
    }
    EXPECT_EQ(output.shown(), GetParam().shown);
}

INSTANTIATE_TEST_SUITE_P(Table, ToolOutputReason, testing::ValuesIn(kReasonCases),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace

namespace {

// What waits to be passed on is bounded: what arrives beyond the bound is dropped, the rest
// leaves in order, and the tail for the report keeps everything.
TEST(ToolOutputWaiting, KeepsWhatFitsInOrderAndDropsTheRest) {
    constexpr std::size_t kBound = ToolOutput::kWaitingBytes;
    ToolOutput output;
    output.arrived(kOut, std::string(kBound - 10, 'a'));
    // Ten bytes of room are left, so 10 of the 30 'b' wait and 20 are dropped from the queue.
    output.arrived(kOut, std::string(30, 'b'));
    EXPECT_EQ(output.waiting(kOut), std::string(kBound - 10, 'a') + std::string(10, 'b'));
    // Removes bytes from the front: of the full buffer the last five 'b' stay, and there is room
    // again for "cd\n" behind them.
    output.passedOn(kOut, kBound - 5);
    output.arrived(kOut, "cd\n");
    EXPECT_EQ(output.waiting(kOut), "bbbbbcd\n");
    EXPECT_EQ(output.waiting(kErr), "");
    // The tail saw the dropped bytes too: 1967 'a', 30 'b' and the three bytes of "cd\n" make the
    // 2000 it keeps.
    EXPECT_EQ(output.shown(), "...\n" + std::string(1967, 'a') + std::string(30, 'b') + "cd");
}

}  // namespace

namespace {

// A full buffer stops the reading of its pipe while our own output takes something; once it has
// taken nothing for the stall time, the reader counts as stopped and reading goes on, dropping.
TEST(ToolOutputWaiting, HoldsThePipeWhileTheReaderKeepsUpAndDropsOnlyOnceItStops) {
    using namespace std::chrono_literals;
    // Times are passed in as offsets from this fixed point, so the test needs no sleeping and does
    // not depend on the machine's speed.
    const ToolOutput::Clock::time_point start{};
    ToolOutput output;
    output.passedOn(kOut, 0, start);
    output.arrived(kOut, std::string(ToolOutput::kWaitingBytes - 1, 'a'));
    EXPECT_EQ(output.room(kOut, start), 1u);  // a read takes no more than fits
    // Only 'b' fits, which fills the buffer; the checks that follow need it full.
    output.arrived(kOut, "bc");
    EXPECT_FALSE(output.takesMore(kOut, start + 500ms));
    EXPECT_FALSE(output.stalled(kOut, start + 500ms));
    output.passedOn(kOut, 10, start + 900ms);  // the reader took some
    // Fills the ten freed bytes again, so that the next answers depend on the time since 900ms and
    // not on free room.
    output.arrived(kOut, std::string(10, 'd'));
    // 1800ms is 900ms after the last bytes were taken, still under the stall time; at 1900ms the
    // full second is reached, and the limit itself counts as stalled.
    EXPECT_FALSE(output.takesMore(kOut, start + 1800ms));
    EXPECT_TRUE(output.takesMore(kOut, start + 1900ms));  // nothing taken for a second
    EXPECT_TRUE(output.stalled(kOut, start + 1900ms));
    EXPECT_TRUE(output.takesMore(kErr, start));  // the other stream is its own
}

struct ProgressCase {
    const char* name;
    std::vector<std::string> pieces;
    const char* latest;
};

TEST(ProgressLine, ShowsTheNewestLineThatSaysSomething) {
    // Blank lines and rules of dashes do not replace the line before them, and blanks around a
    // line are trimmed. A tab becomes a space, other control characters '?'. The literal is split
    // after \x01 because the 'c' would otherwise be read as another hex digit.
    const ProgressCase cases[] = {
        {"nothing yet", {}, ""},
        {"a line being written waits for its end", {" pass 1: optimiz"}, ""},
        {"a line cut by a read", {"pass 1\n pass 2: optimi", "zing ..\n"}, "pass 2: optimizing .."},
        {"the last whole line stays while the next is written", {"pass 1\npass 2: opt"}, "pass 1"},
        {"a whole line, then a rule",
         {"Phase 3: Generating output file\n", "------------\n"},
         "Phase 3: Generating output file"},
        {"CR ends a line", {"pass 1\rpass 2\r"}, "pass 2"},
        {"CR LF and blank lines", {"done.\r\n\r\n  \n"}, "done."},
        {"control characters",
         {"a\tb\x01"
          "c\n"},
         "a b?c"},
    };
    for (const ProgressCase& row : cases) {
        ProgressLine line;
        for (const std::string& piece : row.pieces) {
            line.append(piece);
        }
        EXPECT_EQ(line.latest(), row.latest) << row.name;
    }
    ProgressLine longLine;
    // The line end is needed, as an unfinished line is not shown. Only the length of the shortened
    // line is checked, not which part is kept.
    longLine.append(std::string(1000, 'x') + "\n");
    EXPECT_EQ(longLine.latest().size(), ProgressLine::kKeptCharacters);
}

TEST(ProgressLine, KeepsTheTwoStreamsApart) {
    ProgressLine line;
    // Each stream number has its own unfinished line, so "Phase 2" does not get glued to "pass 1:
    // opt". The latest line is the one finished last on either stream, which is why stream 0 takes
    // over again once its line ends.
    line.append("pass 1: opt", 0);
    line.append("Phase 2\n", 1);
    EXPECT_EQ(line.latest(), "Phase 2");
    line.append("imizing ..\n", 0);
    EXPECT_EQ(line.latest(), "pass 1: optimizing ..");
}

}  // namespace
