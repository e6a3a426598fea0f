// --help and --version, in the form that man-page generators such as help2man read.
#include "ProgramOptions.h"

#include <cstdio>

namespace {

// The build gives the project's version; a build of this library without it still compiles.
#ifndef CORVINTA_VERSION
#define CORVINTA_VERSION "unknown"
#endif

constexpr const char* kHelpText =
    "Usage: corvinta [--help | --version]\n"
    "A window for the cruncher exomizer and the BASIC tool exobasic: fill in the files, tick\n"
    "the options, and corvinta shows the exact command, runs it and reports how it went.\n"
    "\n"
    "Without options corvinta opens its window; other arguments are ignored.\n"
    "\n"
    "  --help     display this help and exit\n"
    "  --version  output version information and exit\n"
    "\n"
    "The documentation is corvinta.txt beside the program; the INFO button opens it.\n";

constexpr const char* kVersionText =
    "corvinta " CORVINTA_VERSION
    "\n"
    "Copyright (c) 2026 the corvinta authors.\n"
    "This is free software under the MIT licence; see the LICENSE file.\n";

}  // namespace

std::optional<std::string> answerProgramOptions(const std::vector<std::string>& arguments) {
    for (const std::string& argument : arguments) {
        if (argument == "--help") {
            return kHelpText;
        }
        if (argument == "--version") {
            return kVersionText;
        }
    }
    return std::nullopt;
}

bool printProgramOptionsAnswer(int argc, const char* const argv[]) {
    const std::vector<std::string> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    const std::optional<std::string> answer = answerProgramOptions(arguments);
    if (!answer) {
        return false;
    }
    // A closed or full standard output changes nothing: the answer was all there was to do.
    std::fwrite(answer->data(), 1, answer->size(), stdout);
    std::fflush(stdout);
    return true;
}
