// Reads a command line's words with wordexp(3) where the plain reader cannot, and only where
// wordexp and /bin/sh read alike.
#include "ShellExpansion.h"

#include <wordexp.h>

#include <cstdlib>

#include "CommandWords.h"
#include "ExpansionScan.h"

namespace {

// The environment that would make wordexp read the line otherwise than sh: sh sets its own
// field separators whatever IFS says, and leaves "~" as it is without HOME, where wordexp looks
// the user up.
bool environmentDiffers(std::string_view words) {
    return std::getenv("IFS") != nullptr ||
           (std::getenv("HOME") == nullptr && words.find('~') != std::string_view::npos);
}

std::optional<std::vector<std::string>> wordExpansion(const std::string& words) {
    wordexp_t expanded{};
    const int failure = wordexp(words.c_str(), &expanded, WRDE_NOCMD);
    if (failure == WRDE_NOSPACE) {
        wordfree(&expanded);  // what was made before memory ran out; other failures keep none
    }
    if (failure != 0) {
        return std::nullopt;
    }
    std::vector<std::string> result(expanded.we_wordv, expanded.we_wordv + expanded.we_wordc);
    wordfree(&expanded);
    return result;
}

}  // namespace

std::optional<std::vector<std::string>> expandShellWords(const std::string& line) {
    if (std::optional<std::vector<std::string>> plain =
            splitCommandWords(line, Interpreter::posixShell)) {
        return plain;
    }
    const std::optional<std::string_view> words = wordsForSystemExpansion(line);
    if (!words || environmentDiffers(*words)) {
        return std::nullopt;
    }
    return wordExpansion(std::string(*words));
}
