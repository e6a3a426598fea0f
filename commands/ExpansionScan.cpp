// A small scanner of sh's quoting, enough to see where a line's expansions stand and what
// kind each one is, without expanding anything.
#include "ExpansionScan.h"

#include <array>
#include <string>

namespace {

constexpr std::string_view kBlanks = " \t";
constexpr std::string_view kNameBytes =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";
// After "$" or "${": parameters whose value is sh's own (its process, its arguments, its state).
constexpr std::string_view kSpecialParameters = "$0123456789#@*?!-";
// Words that mean more than a command's name where a command's name stands.
constexpr std::array<std::string_view, 14> kReservedWords = {
    "!",    "if",   "then", "else",  "elif",  "fi",  "do",
    "done", "case", "esac", "while", "until", "for", "in"};

bool isOneOf(char byte, std::string_view set) {
    return set.find(byte) != std::string_view::npos;
}

// Whether the "$" at AT starts an expansion that word expansion reads otherwise than sh.
bool unfollowedDollar(std::string_view line, std::size_t at) {
    if (at + 1 >= line.size()) {
        return false;  // a "$" at the end is itself
    }
    const char next = line[at + 1];
    if (next == '(' || isOneOf(next, kSpecialParameters)) {
        return true;
    }
    if (next != '{') {
        return false;
    }
    const std::size_t close = line.find('}', at + 2);
    const std::string_view inside = line.substr(
        at + 2, close == std::string_view::npos ? std::string_view::npos : close - at - 2);
    return inside.empty() || isOneOf(inside.front(), kSpecialParameters) ||
           inside.find_first_of("=?") != std::string_view::npos;
}

// Walks sh's quoting from AT to the end of the word there; false on an expansion that cannot be
// followed. FOUND_DOLLAR tells whether the word expands anything at all.
bool scanWord(std::string_view line, std::size_t& at, bool& foundDollar) {
    bool doubleQuoted = false;
    const std::size_t start = at;
    for (; at < line.size(); ++at) {
        const char byte = line[at];
        if (!doubleQuoted && isOneOf(byte, kBlanks)) {
            break;
        }
        if (byte == '\\') {
            ++at;  // the next byte is itself (inside double quotes too, for what matters here)
        } else if (byte == '\'' && !doubleQuoted) {
            const std::size_t close = line.find('\'', at + 1);
            at = close == std::string_view::npos ? line.size() : close;
        } else if (byte == '"') {
            doubleQuoted = !doubleQuoted;
        } else if (byte == '`' || (byte == '#' && at == start)) {
            return false;
        } else if (byte == '$') {
            foundDollar = true;
            if (unfollowedDollar(line, at)) {
                return false;
            }
        }
    }
    return true;
}

// Whether the word at AT assigns a variable: an unquoted name, no digit first, then "=".
bool isAssignment(std::string_view line, std::size_t at) {
    const std::size_t end = line.find_first_not_of(kNameBytes, at);
    return end != std::string_view::npos && end > at && line[end] == '=' &&
           !isOneOf(line[at], "0123456789");
}

bool isReservedWord(std::string_view line, std::size_t at) {
    const std::size_t end = line.find_first_of(kBlanks, at);
    const std::string_view word = line.substr(at, end == std::string_view::npos ? end : end - at);
    for (const std::string_view reserved : kReservedWords) {
        if (word == reserved) {
            return true;
        }
    }
    return false;
}

}  // namespace

std::optional<std::string_view> wordsForSystemExpansion(std::string_view line) {
    std::optional<std::size_t> commandStart;
    for (std::size_t at = 0;
         (at = line.find_first_not_of(kBlanks, at)) != std::string_view::npos;) {
        const bool beforeCommand = !commandStart;
        if (beforeCommand && !isAssignment(line, at)) {
            if (isReservedWord(line, at)) {
                return std::nullopt;
            }
            commandStart = at;
        }
        bool foundDollar = false;
        if (!scanWord(line, at, foundDollar) || (!commandStart && foundDollar)) {
            return std::nullopt;  // an assignment's value is expanded by other rules
        }
    }
    return commandStart ? line.substr(*commandStart) : std::string_view();
}
