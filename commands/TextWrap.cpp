// Greedy wrapping, one paragraph at a time, measured character by character.
#include "TextWrap.h"

#include <vector>

namespace {

// The length of the UTF-8 character starting at `at`; a stray byte counts as one character.
std::size_t characterLength(std::string_view text, std::size_t at) {
    std::size_t length = 1;
    while (at + length < text.size() &&
           (static_cast<unsigned char>(text[at + length]) & 0xC0) == 0x80 && length < 4) {
        ++length;
    }
    return length;
}

// The line being filled: its text, its width and, when it holds a space, where the text after
// the last one begins.
struct Line {
    std::string text;
    double width = 0;
    std::size_t afterLastSpace = std::string::npos;
};

// Ends the line at its last space, carrying the word after it over, or ends it whole.
void breakLine(Line& line, const TextWidth& width, std::vector<std::string>& lines) {
    if (line.afterLastSpace == std::string::npos) {
        lines.push_back(std::move(line.text));
        line = Line{};
        return;
    }
    std::string rest = line.text.substr(line.afterLastSpace);
    lines.push_back(line.text.substr(0, line.afterLastSpace - 1));
    line = Line{rest, width(rest)};
}

void wrapParagraph(std::string_view paragraph, double maxWidth, const TextWidth& width,
                   std::vector<std::string>& lines) {
    Line line;
    for (std::size_t at = 0; at < paragraph.size();) {
        const std::string_view character = paragraph.substr(at, characterLength(paragraph, at));
        at += character.size();
        const double needed = width(character);
        const bool fits = line.text.empty() || line.width + needed <= maxWidth;
        if (!fits && character == " ") {
            lines.push_back(std::move(line.text));  // a space where the line ends is not shown
            line = Line{};
            continue;
        }
        while (!line.text.empty() && line.width + needed > maxWidth) {
            breakLine(line, width, lines);
        }
        line.text += character;
        line.width += needed;
        if (character == " ") {
            line.afterLastSpace = line.text.size();
        }
    }
    lines.push_back(std::move(line.text));
}

}  // namespace

std::string wrapText(std::string_view text, double maxWidth, const TextWidth& width) {
    std::vector<std::string> lines;
    std::size_t start = 0;
    for (std::size_t end; (end = text.find('\n', start)) != std::string_view::npos;
         start = end + 1) {
        wrapParagraph(text.substr(start, end - start), maxWidth, width, lines);
    }
    wrapParagraph(text.substr(start), maxWidth, width, lines);
    std::string wrapped;
    for (const std::string& line : lines) {
        wrapped += line + "\n";
    }
    wrapped.pop_back();
    return wrapped;
}
