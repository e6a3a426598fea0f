// The tail of a command's output: the last bytes kept raw, cut into clean lines only when shown.
#include "OutputTail.h"

#include <vector>

namespace {

constexpr char kUnreadable = '?';
constexpr const char* kCutMark = "...";

bool isContinuation(unsigned char byte) {
    return (byte & 0xC0) == 0x80;
}

// How many bytes a sequence starting with this byte has; 0 for a byte that starts none.
std::size_t leadLength(unsigned char lead) {
    if (lead < 0x80) {
        return 1;
    }
    if (lead < 0xC2) {
        return 0;  // a continuation byte, or the start of an overlong two-byte form
    }
    return lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
}

// The length of the valid UTF-8 sequence at `at`, or 0 when the byte there starts none.
std::size_t sequenceLength(std::string_view text, std::size_t at, char32_t& codePoint) {
    const auto lead = static_cast<unsigned char>(text[at]);
    const std::size_t length = leadLength(lead);
    if (length == 0 || at + length > text.size()) {
        return 0;
    }
    codePoint = length == 1 ? lead : lead & (0x7F >> length);
    for (std::size_t i = 1; i < length; ++i) {
        const auto next = static_cast<unsigned char>(text[at + i]);
        if (!isContinuation(next)) {
            return 0;
        }
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    static constexpr char32_t kSmallest[] = {0, 0, 0x80, 0x800, 0x10000};
    const bool surrogate = codePoint >= 0xD800 && codePoint <= 0xDFFF;
    return codePoint < kSmallest[length] || surrogate || codePoint > 0x10FFFF ? 0 : length;
}

bool isControl(char32_t codePoint) {
    return codePoint < 0x20 || (codePoint >= 0x7F && codePoint <= 0x9F);
}

// The line with each control character and each byte outside valid UTF-8 written as '?'.
std::string readable(std::string_view line) {
    std::string shown;
    for (std::size_t at = 0; at < line.size();) {
        char32_t codePoint = 0;
        const std::size_t length = sequenceLength(line, at, codePoint);
        if (length == 0 || isControl(codePoint)) {
            shown += kUnreadable;
            at += length == 0 ? 1 : length;
        } else {
            shown.append(line.substr(at, length));
            at += length;
        }
    }
    return shown;
}

// Splits at LF, CR LF and a lone CR; a final line end opens no further line.
std::vector<std::string_view> splitLines(std::string_view text) {
    std::vector<std::string_view> lines;
    std::size_t start = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (text[at] == '\r' || text[at] == '\n') {
            lines.push_back(text.substr(start, at - start));
            if (text[at] == '\r' && at + 1 < text.size() && text[at + 1] == '\n') {
                ++at;
            }
            start = at + 1;
        }
    }
    if (start < text.size()) {
        lines.push_back(text.substr(start));
    }
    return lines;
}

// After a cut the kept bytes may begin inside a character: its stray end is not shown.
std::string_view withoutBrokenStart(std::string_view text) {
    std::size_t skip = 0;
    while (skip < 3 && skip < text.size() &&
           isContinuation(static_cast<unsigned char>(text[skip]))) {
        ++skip;
    }
    return text.substr(skip);
}

}  // namespace

void OutputTail::append(std::string_view bytes) {
    if (bytes.size() >= kKeptBytes) {
        cut_ = cut_ || !kept_.empty() || bytes.size() > kKeptBytes;
        kept_.assign(bytes.substr(bytes.size() - kKeptBytes));
        return;
    }
    kept_.append(bytes);
    if (kept_.size() > kKeptBytes) {
        kept_.erase(0, kept_.size() - kKeptBytes);
        cut_ = true;
    }
}

std::string OutputTail::text() const {
    std::vector<std::string_view> lines = splitLines(cut_ ? withoutBrokenStart(kept_) : kept_);
    while (!lines.empty() && lines.back().empty()) {
        lines.pop_back();
    }
    if (lines.empty()) {
        return {};
    }
    const bool cutLines = lines.size() > kShownLines;
    std::string shown = cut_ || cutLines ? std::string(kCutMark) + "\n" : "";
    for (std::size_t i = cutLines ? lines.size() - kShownLines : 0; i < lines.size(); ++i) {
        shown += readable(lines[i]) + "\n";
    }
    shown.pop_back();
    return shown;
}
