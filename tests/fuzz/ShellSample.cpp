// Feeds "RECORDER <words>" to /bin/sh, as system() does, and reads back what the recorder got.
#include "ShellSample.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>

#include "ShellQuote.h"

namespace {

// Reads to the end, carrying on after a signal: libFuzzer's timer interrupts reads now and then.
std::string readAll(FILE* pipe) {
    std::string output;
    char buffer[4096];
    for (;;) {
        const ssize_t got = read(fileno(pipe), buffer, sizeof buffer);
        if (got > 0) {
            output.append(buffer, static_cast<std::size_t>(got));
        } else if (got == 0 || errno != EINTR) {
            return output;
        }
    }
}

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

std::string recorderCommand(const std::string& words) {
    return quoteForPosixShell(PRINT_ARGS_PROGRAM) + " " + words;
}

std::optional<std::vector<std::string>> argumentsThroughShell(const std::string& words) {
    const std::string command = recorderCommand(words);
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return std::nullopt;
    }
    const std::string output = readAll(pipe);
    if (pclose(pipe) != 0) {
        return std::nullopt;
    }
    return splitAtNul(output);
}
