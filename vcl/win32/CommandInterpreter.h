// How a command line reaches cmd.exe, the line the C runtime's system() would give it, and how
// what comes back reads as a run's outcome. Plain code: the documentation's tests use it too.
#pragma once

#include <cstdint>
#include <string>

#include "Services.h"

// The whole command line of the interpreter that runs `commandLine` and ends.
std::string interpreterCommandLine(const std::string& interpreter, const std::string& commandLine);
// The interpreter's exit code as the run's outcome: a negative one, such as a crash's code or a
// tool's exit(-1), stays negative, so that it reads in hexadecimal.
RunStatus runStatusFromExitCode(std::uint32_t exitCode);
