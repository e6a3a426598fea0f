// The copied form of a message box, so that a user can paste exactly what the box said.
#include "BoxCopyText.h"

namespace {

constexpr std::string_view kRule = "---------------------------";
constexpr std::string_view kAfterButton = "   ";

std::string withLineEnds(std::string_view text, std::string_view lineEnd) {
    std::string converted;
    for (const char c : text) {
        if (c == '\n') {
            converted += lineEnd;
        } else {
            converted += c;
        }
    }
    return converted;
}

}  // namespace

std::string boxCopyText(std::string_view caption, std::string_view text,
                        const std::vector<std::string>& buttons, std::string_view lineEnd) {
    std::string buttonRow;
    for (const std::string& button : buttons) {
        buttonRow += button;
        buttonRow += kAfterButton;
    }
    const std::string end(lineEnd);
    const std::string rule = std::string(kRule) + end;
    return rule + std::string(caption) + end + rule + withLineEnds(text, lineEnd) + end + rule +
           buttonRow + end + rule;
}
