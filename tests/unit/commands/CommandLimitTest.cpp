// The command line limit: counted in bytes, 1023 runs, 1024 is refused, never cut.
#include <gtest/gtest.h>

#include "BasicCommand.h"
#include "CommandLimit.h"
#include "CruncherCommand.h"

namespace {

// Text of exactly `bytes` bytes, mostly three-byte UTF-8 characters, so that it holds far
// fewer characters than bytes.
std::string utf8TextOfBytes(std::size_t bytes) {
    const std::string euro = "\u20AC";
    std::string text;
    // Fewer than three bytes are left when the loop ends, so no character is cut and the padding
    // is at most two letters. For 1015 bytes that makes 338 signs (1014 bytes) and one 'a'.
    while (text.size() + euro.size() <= bytes) {
        text += euro;
    }
    return text + std::string(bytes - text.size(), 'a');
}

// Fixed parts around the input list: "exo" " -o" "o" " " and "exob" " ".
constexpr std::size_t kCruncherFrame = 8;
constexpr std::size_t kBasicFrame = 5;

// `bytes` must be at least kCruncherFrame, because the unsigned subtraction would otherwise wrap
// to a huge length. The sum holds while the builder adds no quotes around the input list; asking
// for 1023 leaves 1015 bytes for it.
CommandResult cruncherOfBytes(std::size_t bytes) {
    return buildCruncherCommand({.toolPath = "exo",
                                 .inputList = utf8TextOfBytes(bytes - kCruncherFrame),
                                 .output = "o",
                                 .sys = false},
                                Interpreter::posixShell);
}

CommandResult basicOfBytes(std::size_t bytes) {
    return buildBasicCommand(
        {.toolPath = "exob", .inputList = utf8TextOfBytes(bytes - kBasicFrame)},
        Interpreter::posixShell);
}

// Spelled out here instead of taken from the builder, so a change of wording or limit has to be
// made in both places.
std::string tooLongText(std::size_t bytes) {
    return "The command is " + std::to_string(bytes) +
           " bytes long; the limit is 1023. Nothing was run.";
}

TEST(CommandLimit, LongestLineThatRunsIsKeptWhole) {
    for (const CommandResult& result : {cruncherOfBytes(1023), basicOfBytes(1023)}) {
        EXPECT_FALSE(result.refused());
        EXPECT_EQ(result.text().size(), 1023u);
    }
}

TEST(CommandLimit, OneByteMoreIsRefusedWithItsLength) {
    for (const std::size_t bytes : {std::size_t{1024}, std::size_t{1100}, std::size_t{5000}}) {
        for (const CommandResult& result : {cruncherOfBytes(bytes), basicOfBytes(bytes)}) {
            EXPECT_TRUE(result.refused());
            EXPECT_EQ(result.reason(), Refusal::tooLong);
            EXPECT_EQ(result.text(), tooLongText(bytes));
        }
    }
}

TEST(CommandLimit, CountsBytesNotCharacters) {
    // 342 characters but 1024 bytes.
    const std::string line = utf8TextOfBytes(1024);
    EXPECT_EQ(commandTooLong(line), tooLongText(1024));
    // Dropping the last byte removes the padding 'a' and leaves 341 whole signs, exactly 1023
    // bytes; nullopt means there is no complaint.
    EXPECT_EQ(commandTooLong(line.substr(0, 1023)), std::nullopt);
}

TEST(CommandLimit, MissingFieldIsReportedBeforeLength) {
    // The tool path alone is past the limit and the input list is empty, so both refusals apply
    // and the order of the checks decides which one is reported.
    CruncherFields fields{.toolPath = std::string(2000, 'x'), .inputList = "", .output = "o"};
    EXPECT_EQ(buildCruncherCommand(fields, Interpreter::posixShell).reason(),
              Refusal::missingField);
}

}  // namespace
