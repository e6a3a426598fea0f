// The longest command line the program will run, and the refusal for a longer one.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "CommandResult.h"

constexpr std::size_t kCommandLineLimit = 1023;  // bytes, the terminating zero not counted

// The message for an "Error" box when the line is too long; nothing when it may run.
std::optional<std::string> commandTooLong(const std::string& commandLine);

// The assembled line as a command, or its "too long" refusal.
CommandResult commandWithinLimit(std::string commandLine);
