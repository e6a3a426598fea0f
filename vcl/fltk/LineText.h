// What a one-line field accepts: text up to its first line break, and no typed control character.
#pragma once

#include <string_view>

// The text before its first CR, LF or NUL; a TAB or other control character in it is kept.
std::string_view firstLine(std::string_view text);
// How many bytes below 0x20, or 0x7F, the text holds.
int controlCharacterCount(std::string_view text);
