// How a command line reaches cmd.exe through the C runtime's system(), and what comes back.
#pragma once

#include <string>

#include "Services.h"

// The line to give system() so that cmd.exe runs exactly `commandLine`, its quotes included.
std::string lineForSystem(const std::string& commandLine);
// What system() returned (and errno after it) as the run's outcome; Windows has no signals.
RunStatus runStatusFromSystem(int result, int errorNumber);
