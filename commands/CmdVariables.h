// Expands the variables of a line as cmd.exe does before it reads the line's words.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>

// The value of an environment variable, looked up as the system does (on Windows the name's
// case does not matter); nothing when it is not set.
using VariableLookup = std::function<std::optional<std::string>(const std::string& name)>;

// LINE with each %NAME% of a variable that is set replaced by its value, once, from left to
// right, as cmd.exe expands a command line; a "%" that starts no such pair stays as it is, for
// the word reader to refuse. Nothing where cmd.exe would make something else of it: a variable
// that is not set, or an edited one (%NAME:~1,2%, %NAME:a=b%).
std::optional<std::string> expandCmdVariables(std::string_view line, const VariableLookup& lookup);
