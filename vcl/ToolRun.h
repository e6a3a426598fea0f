// The run of a tool, written once over each system's primitives (InterpreterProcess.h for the
// process, BusyWindows.h for the windows): while it runs, the program's windows repaint but
// take no input and show that they are busy; what the tool writes is passed on as it arrives
// and its tail kept for the report; a request to close a form made during the preview waits for
// that report, and one made during the run asks whether to stop the tool.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "Backend.h"
#include "Services.h"

// Runs the line through the command interpreter and waits for it, as system() would. When the
// user chooses to stop the tool and close the program, the program ends through the services;
// when the user chooses to stop the tool only, its whole tree is ended and the status says so.
RunStatus runTool(const std::string& commandLine, Services& services);

// Runs a command that corvinta asks on its own, as runTool does but with no progress shown and
// no way to stop it but closing: after `bound` its whole tree is ended. The windows stay alive
// and take no input meanwhile.
RunStatus askBriefly(const std::string& commandLine, Services& services,
                     std::chrono::milliseconds bound = std::chrono::seconds(5));

// While one lives (the preview, which leaves the main window usable), a form's close request
// waits for the report of the run that follows, as one made during the run does.
class ClosesKept {
  public:
    ClosesKept();
    ~ClosesKept();
    ClosesKept(const ClosesKept&) = delete;
    ClosesKept& operator=(const ClosesKept&) = delete;
};

// The control (a page's run button) whose click during the runs that follow asks whether to stop
// the tool, as Escape in the program's window does; nullptr for none. Its caption is its form's.
void stopRunsWith(NativeControl* control);

// True while a tool runs.
bool toolRunning();
// What a form's close request comes to: true when the form may close now. Otherwise `close` is
// called once the run's report has been answered, or never if the user chooses to let the run
// go on; during a run the user is asked first.
bool formMayClose(std::function<void()> close);
// Called once a box of the application has been answered: a close request kept during a
// preview or a run is carried out now, once neither is in progress any more.
void honourKeptClose();
