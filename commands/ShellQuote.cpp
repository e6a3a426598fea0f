// Quoting of chosen file names and of option values for the POSIX shell and for cmd.exe.
#include "ShellQuote.h"

#include <string_view>

namespace {

constexpr std::string_view kLettersAndDigits =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
// Bytes that no POSIX shell treats specially anywhere inside a word.
constexpr std::string_view kPosixPunctuation = "_@%+=:,./-";
// Bytes that cmd.exe passes on as part of a word. Unlike the POSIX set it holds neither "%"
// (variable expansion) nor "," and "=" (which split a batch file's parameters).
constexpr std::string_view kCmdPunctuation = "_@+:./-\\";
// Bytes of an option value that cmd.exe or the C runtime's argument parser read as more than
// themselves: blanks split, quotes group, the rest are cmd.exe's operators, escape and
// expansions. Everything else, "$" "," "=" "'" and "`" included, reaches the tool as it is.
constexpr std::string_view kCmdValueSpecials = " \t\"&|<>^()%!";

bool madeOnlyOf(const std::string& name, std::string_view punctuation) {
    for (const char byte : name) {
        const bool plain = kLettersAndDigits.find(byte) != std::string_view::npos ||
                           punctuation.find(byte) != std::string_view::npos;
        if (!plain) {
            return false;
        }
    }
    return !name.empty();
}

// The text in double quotes as the C runtime reads an argument back: a double quote is escaped
// with a backslash, and backslashes are doubled where they stand before a double quote.
std::string doubleQuotedForCRuntime(const std::string& text) {
    std::string quoted = "\"";
    std::size_t backslashes = 0;
    for (const char byte : text) {
        if (byte == '\\') {
            ++backslashes;
            continue;
        }
        quoted.append(byte == '"' ? 2 * backslashes + 1 : backslashes, '\\');
        quoted += byte;
        backslashes = 0;
    }
    return quoted + std::string(2 * backslashes, '\\') + "\"";
}

// Guarantees: a value without a double quote reaches the tool as one argument, byte for byte,
// with every byte of kCmdValueSpecials kept literal except "%": %VAR% is still expanded, and "!"
// too when delayed expansion is on. A value with a double quote reaches the C runtime's parser
// right, but cmd.exe toggles its own quoting at the escaped quote, so "&", "|", "<", ">" and "^"
// after one are read as operators.
std::string quoteValueForWindowsCmd(const std::string& value) {
    if (value.find_first_of(kCmdValueSpecials) == std::string::npos) {
        return value;
    }
    return doubleQuotedForCRuntime(value);
}

}  // namespace

// Guarantees: /bin/sh (any POSIX shell) reads the result as exactly one word whose value is
// `name`, byte for byte, for every name without a NUL byte (the empty name included), and
// expands nothing in it. Plain names come back unchanged. It does not make the name safe as an
// option: a name starting with "-" still reads as one to the tool; as the first word of a
// command a bare NAME=value reads as an assignment (a full path never does); and it says nothing
// about a shell that is not POSIX.
std::string quoteForPosixShell(const std::string& name) {
    if (madeOnlyOf(name, kPosixPunctuation)) {
        return name;
    }
    // Inside single quotes every byte is literal; a quote closes, is escaped, and reopens.
    std::string quoted = "'";
    for (const char byte : name) {
        quoted += byte == '\'' ? std::string("'\\''") : std::string(1, byte);
    }
    return quoted + "'";
}

// Guarantees: cmd.exe and the C runtime's argument parser read the result as one argument
// holding `name`, with spaces, "&", "|", "<", ">", "^", "(", ")", ";", "," and "=" kept
// literal, for every name that a Windows file system allows (which never holds a double
// quote, so none is escaped here; a trailing backslash is doubled for the C runtime). It does not
// stop expansion: %VAR% inside the double quotes is still replaced by cmd.exe, and "!" too when
// delayed expansion is on.
std::string quoteForWindowsCmd(const std::string& name) {
    if (madeOnlyOf(name, kCmdPunctuation)) {
        return name;
    }
    return doubleQuotedForCRuntime(name);
}

// An empty value stays empty, so that a flag with an empty field is passed alone as the page
// always passed it; quoting it would hand the tool an empty argument instead.
std::string quoteOptionValue(const std::string& value, Interpreter interpreter) {
    if (value.empty()) {
        return value;
    }
    return interpreter == Interpreter::posixShell ? quoteForPosixShell(value)
                                                  : quoteValueForWindowsCmd(value);
}
