// Words of the tools that a user of the pages can cause and that do not say what to do, each
// with its measured cause and one sentence of advice that the failure box adds under them.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

struct ExplainedToolWords {
    const char* message;  // a piece of the tool's line that only this cause produces
    const char* cause;    // what makes the tool say it, as measured
    const char* advice;   // the sentence the box adds
};

extern const std::span<const ExplainedToolWords> kExplainedToolWords;

// The advice for the first of the table's messages found in the tool's words, if any.
std::optional<std::string> explainToolWords(std::string_view toolWords);
