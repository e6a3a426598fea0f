// Fuzzes the reader of command lines: any line gives words or "cannot tell" for both
// interpreters without fault, and every line that the POSIX reading claims to read, the real
// /bin/sh splits into the same words (for a sample, as forking a shell costs far more). The
// reader is given the whole command that sh runs, the recorder first: a leading "NAME=value"
// is an assignment to both of them only there, never an argument.
#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "CommandWords.h"
#include "FuzzCheck.h"
#include "ShellSample.h"

namespace {

constexpr unsigned kShellSampleEvery = 16;

std::string listed(const std::vector<std::string>& words) {
    std::string text = std::to_string(words.size()) + " words:";
    for (const std::string& word : words) {
        text += " [" + word + "]";
    }
    return text;
}

void checkThroughRealShell(const std::string& line) {
    static unsigned calls = 0;
    if (calls++ % kShellSampleEvery != 0) {
        return;
    }
    auto words = splitCommandWords(recorderCommand(line), Interpreter::posixShell);
    if (!words) {
        return;
    }
    words->erase(words->begin());  // the recorder itself
    const auto arguments = argumentsThroughShell(line);
    require(arguments == words, "/bin/sh splits a line the reader reads into the same words",
            "line: " + line + "\nreader: " + listed(*words) +
                "\nshell: " + (arguments ? listed(*arguments) : "no run"));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    std::string line(reinterpret_cast<const char*>(data), size);
    line.erase(std::remove(line.begin(), line.end(), '\0'), line.end());  // a line holds no NUL
    splitCommandWords(line, Interpreter::windowsCmd);
    if (splitCommandWords(line, Interpreter::posixShell)) {
        checkThroughRealShell(line);
    }
    return 0;
}
