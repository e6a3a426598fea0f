// Runs a line through the real /bin/sh with the argument recorder as its command.
#pragma once

#include <optional>
#include <string>
#include <vector>

// The line that sh is given: "RECORDER <words>".
std::string recorderCommand(const std::string& words);

// The arguments that the recorder received when sh ran "RECORDER <words>"; nullopt when the
// shell could not be run or did not exit with status 0.
std::optional<std::vector<std::string>> argumentsThroughShell(const std::string& words);
