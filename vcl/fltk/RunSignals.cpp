// Ignores the terminal's and a broken pipe's signals for the length of a run, as system() does.
#include "RunSignals.h"

namespace {

void ignore(int signal, struct sigaction& saved) {
    struct sigaction ignored {};
    ignored.sa_handler = SIG_IGN;
    sigemptyset(&ignored.sa_mask);
    sigaction(signal, &ignored, &saved);
}

void addIfWasHandled(sigset_t& set, int signal, const struct sigaction& saved) {
    if (saved.sa_handler != SIG_IGN) {
        sigaddset(&set, signal);
    }
}

}  // namespace

RunSignals::RunSignals() {
    ignore(SIGINT, interrupt_);
    ignore(SIGQUIT, quit_);
    ignore(SIGPIPE, brokenPipe_);
}

RunSignals::~RunSignals() {
    sigaction(SIGINT, &interrupt_, nullptr);
    sigaction(SIGQUIT, &quit_, nullptr);
    sigaction(SIGPIPE, &brokenPipe_, nullptr);
}

sigset_t RunSignals::childDefaults() const {
    sigset_t defaults;
    sigemptyset(&defaults);
    addIfWasHandled(defaults, SIGINT, interrupt_);
    addIfWasHandled(defaults, SIGQUIT, quit_);
    addIfWasHandled(defaults, SIGPIPE, brokenPipe_);
    return defaults;
}
