// Quoting of file names for the command interpreters, so a name reaches a tool as one argument.
#pragma once

#include <string>

// Plain names stay as they are; any other name is single-quoted (see the definition's limits).
std::string quoteForPosixShell(const std::string& name);
// Plain names stay as they are; any other name is double-quoted (see the definition's limits).
std::string quoteForWindowsCmd(const std::string& name);
