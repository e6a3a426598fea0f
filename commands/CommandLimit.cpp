// Refuses command lines that do not fit the command line buffer, instead of cutting them.
#include "CommandLimit.h"

#include <utility>

std::optional<std::string> commandTooLong(const std::string& commandLine) {
    // std::string counts bytes, which is what the buffer holds, whatever the encoding.
    if (commandLine.size() <= kCommandLineLimit) {
        return std::nullopt;
    }
    return "The command is " + std::to_string(commandLine.size()) + " bytes long; the limit is " +
           std::to_string(kCommandLineLimit) + ". Nothing was run.";
}

CommandResult commandWithinLimit(std::string commandLine) {
    if (auto refusal = commandTooLong(commandLine)) {
        return CommandResult::refusal(std::move(*refusal), Refusal::tooLong);
    }
    return CommandResult::command(std::move(commandLine));
}
