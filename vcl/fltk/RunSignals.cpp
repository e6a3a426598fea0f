// Catches the signals that end the program for the length of a run, so that the tool can be
// ended first, and ignores a broken pipe's.
#include "RunSignals.h"

#include <errno.h>
#include <fcntl.h>
#include <unistd.h>

namespace {

constexpr std::array kEnding{SIGINT, SIGQUIT, SIGTERM, SIGHUP};
constexpr int kBrokenPipe = 4;  // SIGPIPE's place among the saved dispositions
constexpr int kSignalExitBase = 128;

volatile sig_atomic_t caughtSignal = 0;
int wakeWriteEnd = -1;

// Only calls that are safe in a handler: note the signal, wake the loop.
void onEndingSignal(int signal) {
    const int savedErrno = errno;
    caughtSignal = signal;
    const char byte = 1;
    [[maybe_unused]] const ssize_t ignored = write(wakeWriteEnd, &byte, 1);
    errno = savedErrno;
}

// A signal that the program was started with ignored (as nohup does) stays ignored.
void install(int signal, void (*handler)(int), struct sigaction& saved) {
    sigaction(signal, nullptr, &saved);
    if (saved.sa_handler == SIG_IGN) {
        return;
    }
    struct sigaction action {};
    action.sa_handler = handler;
    sigemptyset(&action.sa_mask);
    sigaction(signal, &action, nullptr);
}

}  // namespace

RunSignals::RunSignals() {
    if (pipe2(wake_.data(), O_CLOEXEC | O_NONBLOCK) != 0) {
        wake_ = {-1, -1};
    }
    caughtSignal = 0;
    wakeWriteEnd = wake_[1];
    for (std::size_t i = 0; i < kEnding.size(); ++i) {
        install(kEnding[i], onEndingSignal, saved_[i]);
    }
    install(SIGPIPE, SIG_IGN, saved_[kBrokenPipe]);
}

RunSignals::~RunSignals() {
    for (std::size_t i = 0; i < kEnding.size(); ++i) {
        sigaction(kEnding[i], &saved_[i], nullptr);
    }
    sigaction(SIGPIPE, &saved_[kBrokenPipe], nullptr);
    wakeWriteEnd = -1;
    for (int fd : wake_) {
        if (fd >= 0) {
            close(fd);
        }
    }
}

int RunSignals::caught() const {
    char drained[16];
    while (wake_[0] >= 0 && read(wake_[0], drained, sizeof drained) > 0) {
    }
    return caughtSignal;
}

void RunSignals::endBy(int signal) {
    for (std::size_t i = 0; i < kEnding.size(); ++i) {
        sigaction(kEnding[i], &saved_[i], nullptr);
    }
    raise(signal);
    _exit(kSignalExitBase + signal);  // only when something before us had caught the signal
}

sigset_t RunSignals::childDefaults() const {
    sigset_t defaults;
    sigemptyset(&defaults);
    for (std::size_t i = 0; i < kEnding.size(); ++i) {
        if (saved_[i].sa_handler != SIG_IGN) {
            sigaddset(&defaults, kEnding[i]);
        }
    }
    if (saved_[kBrokenPipe].sa_handler != SIG_IGN) {
        sigaddset(&defaults, SIGPIPE);
    }
    return defaults;
}
