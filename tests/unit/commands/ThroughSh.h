// The words that the real /bin/sh hands a program, as the argument recorder prints them back.
#pragma once

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "ShellQuote.h"

// Runs the argument recorder through /bin/sh with this text after its name, and returns the
// arguments it received; a whole LINE, when given, runs instead.
inline std::vector<std::string> argumentsThroughSh(const std::string& text,
                                                   const std::string& line = {}) {
    const std::string command =
        line.empty() ? quoteForPosixShell(PRINT_ARGS_PROGRAM) + " " + text : line;
    FILE* pipe = popen(command.c_str(), "r");
    if (pipe == nullptr) {
        ADD_FAILURE() << "popen failed";
        return {};
    }
    std::string output;
    char buffer[4096];
    for (std::size_t got; (got = std::fread(buffer, 1, sizeof buffer, pipe)) > 0;) {
        output.append(buffer, got);
    }
    EXPECT_EQ(pclose(pipe), 0) << command;
    // Every argument arrives followed by a NUL byte.
    std::vector<std::string> arguments;
    for (std::size_t start = 0, end; (end = output.find('\0', start)) != std::string::npos;
         start = end + 1) {
        arguments.push_back(output.substr(start, end - start));
    }
    return arguments;
}
