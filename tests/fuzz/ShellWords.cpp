// Splits sh words for blanks, single quotes and backslashes; refuses every other special byte.
#include "ShellWords.h"

namespace {

constexpr std::string_view kBlanks = " \t\n";
// Bytes that sh takes literally wherever they stand in an unquoted word.
constexpr std::string_view kPlainPunctuation = "_@%+=:,./-";

bool isPlain(char byte) {
    const bool letterOrDigit = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                               (byte >= '0' && byte <= '9');
    return letterOrDigit || kPlainPunctuation.find(byte) != std::string_view::npos;
}

// Reads a word from `at` on; returns false on anything outside the subset.
bool readWord(std::string_view line, std::size_t& at, std::string& word) {
    while (at < line.size() && kBlanks.find(line[at]) == std::string_view::npos) {
        const char byte = line[at];
        if (byte == '\'') {
            const std::size_t close = line.find('\'', at + 1);
            if (close == std::string_view::npos) {
                return false;
            }
            word.append(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else if (byte == '\\') {
            // A backslash keeps the next byte literal; a line continuation is outside the subset.
            if (at + 1 >= line.size() || line[at + 1] == '\n') {
                return false;
            }
            word += line[at + 1];
            at += 2;
        } else if (isPlain(byte)) {
            word += byte;
            ++at;
        } else {
            return false;
        }
    }
    return true;
}

}  // namespace

std::optional<std::vector<std::string>> splitShellWords(std::string_view line) {
    std::vector<std::string> words;
    std::size_t at = 0;
    for (;;) {
        at = line.find_first_not_of(kBlanks, at);
        if (at == std::string_view::npos) {
            return words;
        }
        std::string word;
        if (!readWord(line, at, word)) {
            return std::nullopt;
        }
        words.push_back(std::move(word));
    }
}
