// What Ctrl+C copies from a message box: the form a Windows message box copies itself in.
#pragma once

#include <string>
#include <string_view>
#include <vector>

// Dashes, caption, dashes, text, dashes, the button captions (each followed by three spaces),
// dashes; every line ends with `lineEnd`, and so does each line break inside the text.
std::string boxCopyText(std::string_view caption, std::string_view text,
                        const std::vector<std::string>& buttons, std::string_view lineEnd);
