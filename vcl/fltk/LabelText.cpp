// Texts as the toolkit must be given them: "@" in a label is read as a drawn symbol ("@@" shows
// one "@"), and a tooltip wraps at its spaces.
#include "LabelText.h"

#include <string_view>

namespace {
std::string doubled(const std::string& text, std::string_view marks) {
    std::string escaped;
    escaped.reserve(text.size());
    for (char c : text) {
        escaped += c;
        if (marks.find(c) != std::string_view::npos) {
            escaped += c;
        }
    }
    return escaped;
}
}  // namespace

std::string escapeLabelText(const std::string& text) {
    return doubled(text, "@");
}

std::string escapeMenuItemText(const std::string& text) {
    return doubled(text, "@&");
}
