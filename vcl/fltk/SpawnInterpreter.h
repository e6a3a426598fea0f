// Starts the command interpreter as system() would, in a process group of its own.
#pragma once

#include <signal.h>
#include <sys/types.h>

#include <array>
#include <string>

// Starts `/bin/sh -c LINE` with `descriptors` as its standard input, output and error, leading
// a process group of its own (so that the whole tool can be ended as one) and killed by the
// kernel should the program die without a chance to end it; `defaults` are the signals it gets
// back at their default. Returns its process id, which is also its group's, or -1.
pid_t spawnInterpreter(const std::string& line, const std::array<int, 3>& descriptors,
                       const sigset_t& defaults);
