// Reads a finished command line as its interpreter splits it into the words a tool receives.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Interpreter.h"

// The words that the tool receives, its own name first (for sh, the assignments to variables
// that may stand before it are left out); nothing when the line holds syntax that
// this reader does not follow (an expansion, an operator, a redirection, a pattern, an
// unbalanced quote...), so that no caller ever acts on a guess.
std::optional<std::vector<std::string>> splitCommandWords(std::string_view line,
                                                          Interpreter interpreter);
