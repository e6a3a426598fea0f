// The one outcome a command builder may give for fields: the missing-field refusal, the
// too-long refusal, or exactly the line that the page's table defines.
#pragma once

#include <string>
#include <string_view>

#include "CommandResult.h"

// Aborts unless `result` is the refusal `missingMessage` when a required field is empty, the
// too-long refusal when `definedLine` exceeds 1023 bytes, and `definedLine` itself otherwise.
void checkBuilderResult(const CommandResult& result, bool requiredFieldEmpty,
                        const std::string& missingMessage, const std::string& definedLine);

// A required field counts as empty when it holds nothing but spaces and tabs.
inline bool emptyField(std::string_view text) {
    for (const char byte : text) {
        if (byte != ' ' && byte != '\t') {
            return false;
        }
    }
    return true;
}
