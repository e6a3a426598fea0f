// The signal dispositions of a run, in the program and in the interpreter it starts.
#pragma once

#include <signal.h>

#include <array>

// While alive: SIGPIPE is ignored, so that an output nobody reads any more cannot end the
// program. SIGINT (Ctrl+C in a terminal), SIGQUIT, SIGTERM and SIGHUP, unless they were ignored
// already, are caught: the run's loop wakes on wakeDescriptor(), ends the tool, and then the
// program ends by the signal as it would have without a run (endBy). Restores what was there.
class RunSignals {
  public:
    RunSignals();
    ~RunSignals();
    RunSignals(const RunSignals&) = delete;
    RunSignals& operator=(const RunSignals&) = delete;

    // Becomes readable when one of the signals has been caught; -1 when there is none to watch.
    int wakeDescriptor() const { return wake_[0]; }
    // The signal caught since the run began, 0 when none; empties the wake descriptor.
    int caught() const;
    // Puts every disposition back and takes the signal as the program would have without a run.
    [[noreturn]] void endBy(int signal);
    // The signals the interpreter gets back at their default: those we changed that were not
    // ignored before, as system() hands them on.
    sigset_t childDefaults() const;

  private:
    std::array<struct sigaction, 5> saved_{};
    std::array<int, 2> wake_{-1, -1};
};
