// Quoting for the command interpreters, so that a name or an option value reaches a tool as one
// argument, byte for byte.
#pragma once

#include <string>

#include "Interpreter.h"

// Plain names stay as they are; any other name is single-quoted (see the definition's limits).
std::string quoteForPosixShell(const std::string& name);
// Plain names stay as they are; any other name is double-quoted (see the definition's limits).
std::string quoteForWindowsCmd(const std::string& name);
// An option value written for the interpreter, to be glued to its flag: a plain value stays as
// it is, an empty one stays empty, any other is quoted (see the definition's limits).
std::string quoteOptionValue(const std::string& value, Interpreter interpreter);
