// Checks a builder's result against the line its table defines and the two refusals.
#include "BuilderOracle.h"

#include "FuzzCheck.h"

namespace {

// Written out here rather than taken from the library, so that a change there is caught.
constexpr std::size_t kLongestLine = 1023;

std::string tooLongMessage(std::size_t length) {
    return "The command is " + std::to_string(length) + " bytes long; the limit is " +
           std::to_string(kLongestLine) + ". Nothing was run.";
}

}  // namespace

void checkBuilderResult(const CommandResult& result, bool requiredFieldEmpty,
                        const std::string& missingMessage, const std::string& definedLine) {
    if (requiredFieldEmpty) {
        require(result.reason() == Refusal::missingField,
                "an empty required field is refused as missing", result.text());
        require(result.text() == missingMessage, "the missing-field message", result.text());
    } else if (definedLine.size() > kLongestLine) {
        require(result.reason() == Refusal::tooLong, "a line over the limit is refused as too long",
                result.text());
        require(result.text() == tooLongMessage(definedLine.size()), "the too-long message",
                result.text());
    } else {
        require(!result.refused(), "a line within the limit is a command", result.text());
        require(result.text() == definedLine, "the command is the defined line",
                "got:      [" + result.text() + "]\nexpected: [" + definedLine + "]");
    }
}
