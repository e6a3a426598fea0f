// Forks and execs the interpreter, doing only what is safe in a forked child in between.
#include "SpawnInterpreter.h"

#include <fcntl.h>
#include <sys/prctl.h>
#include <unistd.h>

extern char** environ;

namespace {

// What the shell itself exits with when the command cannot be run; the child does the same.
constexpr int kCannotRun = 127;

// A copy of the descriptor above the three standard ones, where it is one of them (when we were
// started with one of them closed), so that the child's dup2 onto 0, 1 and 2 cannot overwrite
// one with another.
int aboveStandardDescriptors(int fd) {
    return fd < 0 || fd > STDERR_FILENO ? fd : fcntl(fd, F_DUPFD_CLOEXEC, STDERR_FILENO + 1);
}

// What the child needs between fork and exec, made ready beforehand: only calls that are safe
// in a forked child happen there.
struct ChildSetup {
    pid_t parent;
    std::array<int, 3> descriptors;  // its standard input, output and error
    sigset_t defaults;               // signals it gets back at their default
    sigset_t mask;                   // the signal mask to exec with
    const char* const* argv;
};

// The child: a process group of its own (so that the whole tool can be ended as one), killed by
// the kernel should the program die without a chance to end it, its three descriptors in place,
// the signals as system() hands them on, then the shell.
[[noreturn]] void becomeInterpreter(const ChildSetup& setup) {
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    if (getppid() != setup.parent) {
        _exit(kCannotRun);  // the program has gone already
    }
    for (int target = 0; target < 3; ++target) {
        if (dup2(setup.descriptors[target], target) < 0) {
            _exit(kCannotRun);
        }
    }
    struct sigaction standard {};
    standard.sa_handler = SIG_DFL;
    for (int signal = 1; signal < NSIG; ++signal) {
        if (sigismember(&setup.defaults, signal) == 1) {
            sigaction(signal, &standard, nullptr);
        }
    }
    sigprocmask(SIG_SETMASK, &setup.mask, nullptr);
    execve("/bin/sh", const_cast<char* const*>(setup.argv), environ);
    _exit(kCannotRun);
}

}  // namespace

// Signals stay blocked around the fork, so that no handler of ours runs in the child.
pid_t spawnInterpreter(const std::string& line, const std::array<int, 3>& descriptors,
                       const sigset_t& defaults) {
    // "--" keeps a line that starts with '-' from being taken for an option of the shell.
    const char* argv[] = {"sh", "-c", "--", line.c_str(), nullptr};
    ChildSetup setup{getpid(), {}, defaults, {}, argv};
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        setup.descriptors[i] = aboveStandardDescriptors(descriptors[i]);
    }
    sigset_t all;
    sigfillset(&all);
    sigprocmask(SIG_SETMASK, &all, &setup.mask);
    const pid_t pid = fork();
    if (pid == 0) {
        becomeInterpreter(setup);
    }
    if (pid > 0) {
        setpgid(pid, pid);  // as the child does, so that the group exists before fork returns
    }
    sigprocmask(SIG_SETMASK, &setup.mask, nullptr);
    for (std::size_t i = 0; i < descriptors.size(); ++i) {
        if (setup.descriptors[i] != descriptors[i]) {
            close(setup.descriptors[i]);
        }
    }
    return pid;
}
