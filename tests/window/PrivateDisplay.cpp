// Starts the test's own X server through scripts/xvfb.sh, and stops it, or reports its death, on
// exit.
#include "PrivateDisplay.h"

#include <X11/Xlib.h>
#include <signal.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

pid_t serverPid = 0;

// True while the server takes connections: a server that died can linger as a process.
bool serverAnswers() {
    Display* display = XOpenDisplay(nullptr);
    if (display) {
        XCloseDisplay(display);
    }
    return display != nullptr;
}

// Runs at every exit, also the one that FLTK takes when the connection to the server breaks.
void stopServer() {
    if (!serverAnswers()) {
        std::fprintf(stderr, "the X server of this test died\n");
        std::fflush(stderr);
        _exit(1);
    }
    kill(serverPid, SIGTERM);
}

}  // namespace

bool startPrivateDisplay(const char* script) {
    FILE* output = popen(script, "r");
    if (!output)
        return false;
    // The script prints "DISPLAY=:N; XVFB_PID=P; export DISPLAY XVFB_PID" for a shell to eval.
    int number = -1;
    int pid = 0;
    const int read = std::fscanf(output, "DISPLAY=:%d; XVFB_PID=%d", &number, &pid);
    if (pclose(output) != 0 || read != 2 || pid <= 0)
        return false;
    setenv("DISPLAY", (":" + std::to_string(number)).c_str(), 1);
    serverPid = pid;
    std::atexit(stopServer);
    return true;
}
