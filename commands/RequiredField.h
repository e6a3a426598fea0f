// What counts as an empty required field for both pages' builders.
#pragma once

#include <string_view>

// Nothing, or only blanks: blanks name no file, and a line that held them would give the
// words after them the missing field's place.
inline bool holdsNothing(std::string_view text) {
    return text.find_first_not_of(" \t") == std::string_view::npos;
}
