// The wait for a running tool, during which the program's windows stay alive: they repaint and
// show the busy pointer, what the user clicks or types is dropped, and a request to close a
// form is kept until the run has been reported.
#pragma once

#include "InterpreterProcess.h"
#include "WindowsApi.h"

// Waits for `process` to end, handing what it writes on to `sink` as it arrives.
void waitWhileWindowsLive(InterpreterProcess& process, const OutputSink& sink);

// True while a tool runs: the windows then show the busy pointer and defer their closing.
bool toolRunning();
void deferClose(HWND form);
// Called once a run's report is dismissed: a close request made during the run now closes.
void honourDeferredClose();
