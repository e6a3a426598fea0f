// Turns what system() returns on a POSIX system into the run's outcome.
#pragma once

#include "Services.h"

// -1: the shell could not be started. A shell reports a command ended by signal N as 128+N.
RunStatus runStatusFromWait(int waitStatus);
