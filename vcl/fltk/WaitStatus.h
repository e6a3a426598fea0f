// Turns the status that waitpid() reports for the interpreter into the run's outcome.
#pragma once

#include "Services.h"

// A shell reports a command ended by signal N as 128+N.
RunStatus runStatusFromWait(int waitStatus);
