// Quoting of chosen file names for the POSIX shell and for cmd.exe.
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
    // The C runtime reads backslashes before a double quote as escapes, so the trailing ones
    // are doubled to keep the closing quote a quote.
    const std::size_t trailingBackslashes = name.size() - (name.find_last_not_of('\\') + 1);
    return "\"" + name + std::string(trailingBackslashes, '\\') + "\"";
}
