// A check of what a successful run made, run right after it as part of the same run.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "Services.h"

// What the check found: a line the "finished" notice gains, or why the result is wrong.
struct CheckOutcome {
    bool holds = true;  // false: the result is wrong, and the text goes to an error box
    std::string text;

    bool operator==(const CheckOutcome&) const = default;
};

// Called once the run has ended with status 0 and written its output; nothing when there is
// nothing to say about the result.
using ResultCheck = std::function<std::optional<CheckOutcome>(Services&)>;
