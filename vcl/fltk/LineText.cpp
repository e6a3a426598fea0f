// What a one-line field accepts: text up to its first line break, and no typed control character.
#include "LineText.h"

#include <algorithm>

std::string_view firstLine(std::string_view text) {
    // A NUL ends the line as well: the field's text is handed on as a C string.
    return text.substr(0, text.find_first_of(std::string_view("\r\n\0", 3)));
}

int controlCharacterCount(std::string_view text) {
    return static_cast<int>(std::count_if(text.begin(), text.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 || byte == 0x7F;
    }));
}
