// The outcome of assembling a command: the command line, or the reason nothing may run.
#pragma once

#include <optional>
#include <string>
#include <utility>

// Why a command was refused; the refusal box differs between the two.
enum class Refusal {
    missingField,     // a required field is empty
    tooLong,          // the assembled line exceeds the command line limit
    unreadableField,  // a field's text cannot be read as the tool's words
};

// Made only by its two factories: a refusal always carries its reason, and "refused" is
// nothing but having one, so the two can never disagree.
class CommandResult {
  public:
    static CommandResult command(std::string line) {
        return CommandResult(std::move(line), std::nullopt);
    }
    static CommandResult refusal(std::string message, Refusal reason) {
        return CommandResult(std::move(message), reason);
    }

    bool refused() const { return reason_.has_value(); }
    // The command line, or the refusal message for an "Error" box.
    const std::string& text() const { return text_; }
    // Empty for a command line.
    std::optional<Refusal> reason() const { return reason_; }

  private:
    CommandResult(std::string text, std::optional<Refusal> reason)
        : text_(std::move(text)), reason_(reason) {}

    std::string text_;
    std::optional<Refusal> reason_;
};
