// The signal dispositions a run needs, in the program and in the interpreter it starts.
#pragma once

#include <signal.h>

// While alive, SIGINT and SIGQUIT are ignored as system() ignores them (Ctrl+C in the terminal
// ends the tool, not the program), and SIGPIPE too, so that an output nobody reads any more
// cannot end the program. Restores what was there before.
class RunSignals {
  public:
    RunSignals();
    ~RunSignals();
    RunSignals(const RunSignals&) = delete;
    RunSignals& operator=(const RunSignals&) = delete;

    // The signals the interpreter gets back at their default: those we ignore now that were not
    // ignored before, as system() hands them on.
    sigset_t childDefaults() const;

  private:
    struct sigaction interrupt_ {};
    struct sigaction quit_ {};
    struct sigaction brokenPipe_ {};
};
