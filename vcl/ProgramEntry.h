// What every backend's main() does around the program's entry function.
#pragma once

#include "VclEntry.h"

// Runs the entry function as the platform would, then destroys the forms while the run time
// still stands; returns the entry function's status.
int runProgramEntry(HINSTANCE instance, LPSTR commandLine, int show);
