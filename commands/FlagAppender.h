// The one step both command builders repeat: a ticked box adds its flag and its value's text.
#pragma once

#include <string>
#include <string_view>

inline void appendIfTicked(std::string& line, bool ticked, std::string_view flag,
                           std::string_view value = {}) {
    if (ticked) {
        line += flag;
        line += value;
    }
}
