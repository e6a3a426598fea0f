// Feeds "RECORDER <words>" to /bin/sh, as system() does, and reads back what the recorder got.
#include "ShellSample.h"

#include <cstdio>

#include "ShellQuote.h"

namespace {

// The recorder writes every argument followed by a NUL byte.
std::vector<std::string> splitAtNul(const std::string& output) {
    std::vector<std::string> arguments;
    for (std::size_t start = 0, end; (end = output.find('\0', start)) != std::string::npos;
         start = end + 1) {
        arguments.push_back(output.substr(start, end - start));
    }
    return arguments;
}

}  // namespace

std::optional<std::vector<std::string>> argumentsThroughShell(const std::string& words) {
    const std::string command = quoteForPosixShell(PRINT_ARGS_PROGRAM) + " " + words;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, got);
    }
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return splitAtNul(output);
}
