// Picks the tool's error lines out of what it writes, and puts them before the tail.
#include "ErrorLines.h"

#include <algorithm>
#include <cctype>

#include "OutputTail.h"

namespace {

bool namesAnError(const std::string& line) {
    const std::size_t start = line.find_first_not_of(" \t");
    if (start == std::string::npos || line.size() - start < 5) {
        return false;
    }
    std::string word = line.substr(start, 5);
    std::transform(word.begin(), word.end(), word.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return word == "error";
}

// The line as the failure box shows text: control characters and invalid UTF-8 as '?'.
std::string shownAsInTheBox(const std::string& line) {
    OutputTail shown;
    shown.append(line);
    return shown.text();
}

}  // namespace

void ErrorLines::append(std::string_view bytes, std::size_t stream) {
    std::string& current = current_[stream % current_.size()];
    for (const char c : bytes) {
        if (c == '\n' || c == '\r') {
            endLine(current);
        } else if (current.size() < kKeptCharacters) {
            current += c;
        }
    }
}

void ErrorLines::endLine(std::string& line) {
    if (found_.size() < kKeptLines && namesAnError(line)) {
        found_.push_back(shownAsInTheBox(line));
    }
    line.clear();
}

std::vector<std::string> ErrorLines::lines() const {
    std::vector<std::string> all = found_;
    for (const std::string& unended : current_) {
        if (all.size() < kKeptLines && namesAnError(unended)) {
            all.push_back(shownAsInTheBox(unended));
        }
    }
    return all;
}

std::string errorLinesFirst(const std::vector<std::string>& errors, const std::string& tail) {
    std::string text;
    for (const std::string& error : errors) {
        text += error + "\n";
    }
    std::size_t start = 0;
    while (start <= tail.size() && !tail.empty()) {
        const std::size_t end = std::min(tail.find('\n', start), tail.size());
        const std::string line = tail.substr(start, end - start);
        if (std::find(errors.begin(), errors.end(), line) == errors.end()) {
            text += line + "\n";
        }
        start = end + 1;
    }
    if (!text.empty()) {
        text.pop_back();
    }
    return text;
}
