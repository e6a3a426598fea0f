// The two options the Linux program answers before it opens any window: --help and --version.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The text to print for the first --help or --version among the arguments (the program's name
// not included); nothing when neither is given, and then the window opens as usual. Every
// other argument is ignored.
std::optional<std::string> answerProgramOptions(const std::vector<std::string>& arguments);

// The same for main()'s arguments: prints the answer on standard output and returns true when
// the program should end at once (with status 0).
bool printProgramOptionsAnswer(int argc, const char* const argv[]);
