// Fuzzes quoting for sh: any name without NUL, quoted, reads back as exactly one word equal to
// the name, by the reference splitter every time and through the real /bin/sh for a sample.
#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "FuzzCheck.h"
#include "ShellQuote.h"
#include "ShellSample.h"
#include "ShellWords.h"

namespace {

// Forking a shell costs far more than the rest, so only the first input and every Nth after it
// go through /bin/sh; a single saved input replayed on its own always does.
constexpr unsigned kShellSampleEvery = 64;

// The bytes a name may be made of to stay unquoted, as the quoting promises.
constexpr std::string_view kPlainBytes =
    "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789_@%+=:,./-";

bool isPlainName(const std::string& name) {
    return !name.empty() && name.find_first_not_of(kPlainBytes) == std::string::npos;
}

void checkThroughRealShell(const std::string& name, const std::string& quoted) {
    static unsigned calls = 0;
    if (calls++ % kShellSampleEvery != 0) {
        return;
    }
    const auto arguments = argumentsThroughShell(quoted);
    std::string received = arguments ? std::to_string(arguments->size()) + " arguments:" : "no run";
    for (const std::string& argument : arguments.value_or(std::vector<std::string>{})) {
        received += " [" + argument + "]";
    }
    require(arguments == std::vector<std::string>{name},
            "/bin/sh reads the quoted name as one argument equal to it",
            "quoted: " + quoted + "\nreceived " + received);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string name(reinterpret_cast<const char*>(data), size);
    name.erase(std::remove(name.begin(), name.end(), '\0'), name.end());  // no argument holds NUL
    const std::string quoted = quoteForPosixShell(name);
    require(splitShellWords(quoted) == std::vector<std::string>{name},
            "the quoted name splits into exactly one word equal to the name", quoted);
    if (isPlainName(name)) {
        require(quoted == name, "a plain name stays as it is", quoted);
    }
    checkThroughRealShell(name, quoted);
    return 0;
}
