// Splits a command line into words by the rules of /bin/sh or of cmd.exe and the C runtime, for
// the part of their grammar that plain words and quoted names are made of.
#include "CommandWords.h"

namespace {

using Words = std::optional<std::vector<std::string>>;

constexpr std::string_view kBlanks = " \t";
// Unquoted bytes whose meaning in sh is more than themselves: expansions, operators,
// redirections, patterns, a comment, a home folder, braces, negation and line breaks.
constexpr std::string_view kPosixUnfollowed = "$`;|&<>()*?[#~{}!\n\r";
// The same inside cmd.exe's own quotes, where it still expands variables: everywhere.
constexpr std::string_view kCmdUnfollowedAnywhere = "%!\n\r";
// Outside cmd.exe's quotes: its escape character and its operators.
constexpr std::string_view kCmdUnfollowedUnquoted = "^&|<>()";
// Bytes that end the first word for cmd.exe but not for the C runtime.
constexpr std::string_view kCmdCommandDelimiters = ",;=";
// Bytes of a variable's name in sh.
constexpr std::string_view kNameBytes =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_";

bool isOneOf(char byte, std::string_view set) {
    return set.find(byte) != std::string_view::npos;
}

// Collects words as a reader finds their bytes; a word may be empty when quotes made it. An
// assignment before the first word is read and then left out, as the tool never receives it.
class WordCollector {
  public:
    void add(char byte) { word_ += byte, inWord_ = true; }
    void add(std::string_view bytes) { word_ += bytes, inWord_ = true; }
    void startAssignment() { assignment_ = true; }
    void end() {
        if (inWord_ && !assignment_) {
            words_.push_back(std::move(word_));
        }
        word_.clear();
        inWord_ = assignment_ = false;
    }
    bool inFirstWord() const { return words_.empty(); }
    bool atWordStart() const { return !inWord_ && !assignment_; }
    std::vector<std::string> take() {
        end();
        return std::move(words_);
    }

  private:
    std::vector<std::string> words_;
    std::string word_;
    bool inWord_ = false;
    bool assignment_ = false;
};

// Whether the word starting here assigns a variable, as sh reads a word before the command's
// name: an unquoted name (letters, digits, "_", no digit first) directly followed by "=".
bool isAssignment(std::string_view line, std::size_t at) {
    const std::size_t end = line.find_first_not_of(kNameBytes, at);
    return end != std::string_view::npos && end > at && line[end] == '=' &&
           !isOneOf(line[at], "0123456789");
}

// Inside sh's double quotes a backslash escapes only these; elsewhere it stays.
bool readPosixDoubleQuoted(std::string_view line, std::size_t& at, WordCollector& words) {
    words.add("");  // "" alone is a word
    for (++at; at < line.size(); ++at) {
        const char byte = line[at];
        if (byte == '"') {
            ++at;
            return true;
        }
        if (byte == '$' || byte == '`' || byte == '\n') {
            return false;
        }
        if (byte == '\\' && at + 1 < line.size() && isOneOf(line[at + 1], "\"\\")) {
            ++at;
        }
        words.add(line[at]);
    }
    return false;  // no closing quote
}

Words splitPosixShellWords(std::string_view line) {
    WordCollector words;
    for (std::size_t at = 0; at < line.size();) {
        const char byte = line[at];
        if (words.inFirstWord() && words.atWordStart() && isAssignment(line, at)) {
            words.startAssignment();
        }
        if (isOneOf(byte, kBlanks)) {
            words.end();
            ++at;
        } else if (byte == '\'') {
            const std::size_t close = line.find('\'', at + 1);
            if (close == std::string_view::npos) {
                return std::nullopt;
            }
            words.add(line.substr(at + 1, close - at - 1));
            at = close + 1;
        } else if (byte == '"') {
            if (!readPosixDoubleQuoted(line, at, words)) {
                return std::nullopt;
            }
        } else if (byte == '\\') {
            if (at + 1 >= line.size() || line[at + 1] == '\n') {
                return std::nullopt;
            }
            words.add(line[at + 1]);
            at += 2;
        } else if (isOneOf(byte, kPosixUnfollowed)) {
            return std::nullopt;
        } else {
            words.add(byte);
            ++at;
        }
    }
    return words.take();
}

// A run of backslashes: before a double quote, pairs stand for one backslash each and a quote
// escaped by the odd one out is read differently by cmd.exe; elsewhere each is itself.
bool readBackslashes(std::string_view line, std::size_t& at, WordCollector& words) {
    const std::size_t end = line.find_first_not_of('\\', at);
    const std::size_t count = (end == std::string_view::npos ? line.size() : end) - at;
    const bool beforeQuote = end != std::string_view::npos && line[end] == '"';
    if (beforeQuote && count % 2 == 1) {
        return false;
    }
    words.add(std::string(beforeQuote ? count / 2 : count, '\\'));
    at += count;
    return true;
}

// cmd.exe passes the line on once it has expanded variables and acted on its operators; the
// tool's C runtime then splits it at blanks outside double quotes.
Words splitWindowsCmdWords(std::string_view line) {
    WordCollector words;
    bool quoted = false;
    for (std::size_t at = 0; at < line.size();) {
        const char byte = line[at];
        const bool unfollowed =
            isOneOf(byte, kCmdUnfollowedAnywhere) ||
            (!quoted && (isOneOf(byte, kCmdUnfollowedUnquoted) ||
                         (words.inFirstWord() && isOneOf(byte, kCmdCommandDelimiters))));
        if (unfollowed) {
            return std::nullopt;
        }
        if (byte == '\\') {
            if (!readBackslashes(line, at, words)) {
                return std::nullopt;
            }
            continue;
        }
        if (byte == '"') {
            // Two quotes inside quotes mean different things to different C runtimes.
            if (quoted && at + 1 < line.size() && line[at + 1] == '"') {
                return std::nullopt;
            }
            quoted = !quoted;
            words.add("");
        } else if (!quoted && isOneOf(byte, kBlanks)) {
            words.end();
        } else {
            words.add(byte);
        }
        ++at;
    }
    if (quoted) {
        return std::nullopt;
    }
    return words.take();
}

}  // namespace

Words splitCommandWords(std::string_view line, Interpreter interpreter) {
    return interpreter == Interpreter::posixShell ? splitPosixShellWords(line)
                                                  : splitWindowsCmdWords(line);
}
