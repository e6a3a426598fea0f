// A reference word splitter for the small part of sh's grammar that quoted names are made of.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Splits a line into words the way sh does for blanks, single quotes and backslashes outside
// quotes. Anything else the shell would treat specially (an unquoted $, `, ", *, ?, [, ~, #,
// ;, &, |, <, >, (, ), { or }, or an unterminated quote) gives nullopt: quoting must never
// emit it, so the caller counts nullopt as a failure.
std::optional<std::vector<std::string>> splitShellWords(std::string_view line);
