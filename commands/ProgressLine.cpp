// Follows the lines a tool writes as they arrive, keeping only the newest that says something.
#include "ProgressLine.h"

#include <algorithm>

namespace {

bool saysSomething(const std::string& line) {
    return std::any_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return (byte >= '0' && byte <= '9') || ((byte | 0x20) >= 'a' && (byte | 0x20) <= 'z');
    });
}

std::string trimmed(const std::string& line) {
    const std::size_t first = line.find_first_not_of(' ');
    if (first == std::string::npos) {
        return {};
    }
    return line.substr(first, line.find_last_not_of(' ') - first + 1);
}

}  // namespace

void ProgressLine::append(std::string_view bytes, std::size_t stream) {
    std::string& current = current_[stream % current_.size()];
    for (const char c : bytes) {
        if (c == '\n' || c == '\r') {
            if (saysSomething(current)) {
                last_ = current;
            }
            current.clear();
        } else if (current.size() < kKeptCharacters) {
            const auto byte = static_cast<unsigned char>(c);
            current += byte < 0x20 || byte == 0x7F ? (c == '\t' ? ' ' : '?') : c;
        }
    }
}

std::string ProgressLine::latest() const {
    return trimmed(last_);
}
