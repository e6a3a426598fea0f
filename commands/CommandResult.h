// The outcome of assembling a command: the command line, or the reason nothing may run.
#pragma once

#include <string>
#include <utility>

// Why a command was refused; the refusal box differs between the two.
enum class Refusal {
    none,          // not refused: the text is a command line
    missingField,  // a required field is empty
    tooLong,       // the assembled line exceeds the command line limit
};

struct CommandResult {
    bool refused = false;
    std::string text;  // the command line, or the refusal message for an "Error" box
    Refusal reason = Refusal::none;

    static CommandResult command(std::string line) {
        return {false, std::move(line), Refusal::none};
    }
    static CommandResult refusal(std::string message, Refusal reason = Refusal::missingField) {
        return {true, std::move(message), reason};
    }
};
