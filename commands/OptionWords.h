// Reads the 2.x page's other-options field as the words the tool is to receive, the same on
// every system: blanks separate words, "..." or '...' group blanks into one, and nothing else
// (no $, no backquote, no ;, no backslash) means more than itself.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Interpreter.h"

struct OptionWords {
    std::vector<std::string> words;
    char unclosedQuote = '\0';  // the quote left open at the end, when there is one
};

OptionWords readOptionWords(std::string_view text);

// The words quoted for the interpreter, each preceded by a space (an empty word as an empty
// quoted word); nothing when a quote is left open.
std::optional<std::string> optionWordsForInterpreter(std::string_view text,
                                                     Interpreter interpreter);

// The refusal when the field leaves a quote open.
std::string unclosedQuoteMessage(char quote);
