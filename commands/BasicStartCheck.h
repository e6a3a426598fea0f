// Before a self-decrunching run that starts from the target's BASIC: whether the inputs put a
// program where that BASIC starts, with a SYS line where the start needs one.
#pragma once

#include <optional>
#include <string>

#include "Services.h"
#include "ToolFiles.h"

// The refusal when no input fills the target's BASIC start ("mc.prg loads at $1001, where
// BASIC starts on the C16, ..."), or when the start needs a SYS line and the first BASIC line
// there holds none; nothing when the command starts no program from BASIC, when every input is
// where it should be, or when an input cannot be read for certain (then the tool speaks).
std::optional<std::string> describeBasicStartProblem(const Services& services,
                                                     const ToolWords& words,
                                                     const ToolRules& rules);
