// Runs a command line through /bin/sh as system() would, while the toolkit's loop goes on.
#pragma once

#include <string>

#include "Services.h"

// Starts `/bin/sh -c LINE`, passes on what it writes to our own standard output and error as it
// arrives, keeps the end of it, and returns once the interpreter has ended. Only the loop's
// own work happens meanwhile; whatever else must not happen is for the caller to hold back.
RunStatus runThroughInterpreter(const std::string& commandLine);
