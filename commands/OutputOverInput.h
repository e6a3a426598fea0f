// Refuses a command whose run would write over one of its own inputs.
#pragma once

#include <optional>
#include <string>

#include "Services.h"
#include "ToolFiles.h"

// The refusal when an output is the same file as an input, each input word read in every way
// the tool may read it (the whole name first where that file opens); nothing otherwise.
std::optional<std::string> describeOutputOverInput(const Services& services, const ToolWords& words,
                                                   const ToolRules& rules);
