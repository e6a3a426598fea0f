// The interpreter on POSIX: /bin/sh in a process group of its own, reading the null device and
// writing to two pipes, watched in FLTK's loop on the one thread. For the length of a run the
// program is the subreaper of what it starts, so that a helper that leaves the group or the
// session (setsid) still comes back to it when its parent ends, and can be ended with the rest.
#include "InterpreterProcess.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <errno.h>
#include <fcntl.h>
#include <limits.h>
#include <poll.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstdlib>
#include <set>

#include "ProcessTree.h"
#include "ReleasedChildren.h"
#include "RunSignals.h"
#include "SpawnInterpreter.h"
#include "TemporaryFolder.h"
#include "WaitStatus.h"

namespace {

// How long the loop may sleep: with a descriptor for the interpreter's end the pipes and the end
// wake it; without one it looks for the end this often.
constexpr double kLongestWaitSeconds = 1.0;
constexpr double kPollSeconds = 0.02;
// How long a tool asked to end (SIGTERM) has before it is killed (SIGKILL), and how often to
// look whether it has gone.
constexpr int kGraceMilliseconds = 2000;
constexpr int kLookMilliseconds = 20;
// How many times at most to kill what is left: a process that forks as fast as it is killed
// cannot keep the program from ending.
constexpr int kKillRounds = 100;

// Only our end does not block: the tool writes to its end as it always does.
bool openPipe(int& readEnd, int& writeEnd) {
    int ends[2];
    if (pipe2(ends, O_CLOEXEC) != 0) {
        return false;
    }
    readEnd = ends[0];
    writeEnd = ends[1];
    return fcntl(readEnd, F_SETFL, O_NONBLOCK) == 0;
}

// The display connection is ours as well; the interpreter must not inherit it.
void keepDisplayToOurselves() {
    if (fl_display) {
        fcntl(ConnectionNumber(fl_display), F_SETFD, FD_CLOEXEC);
    }
}

void closeDescriptor(int& fd) {
    if (fd >= 0) {
        close(fd);
        fd = -1;
    }
}

// Orphans of the run come to us rather than to init while this is on.
void adoptOrphans(bool adopt) {
    prctl(PR_SET_CHILD_SUBREAPER, adopt ? 1 : 0);
}

// The loop only needs waking: what arrived is read by the run's rule once the wait returns.
void wake(int, void*) {}

}  // namespace

struct InterpreterProcess::System {
    RunSignals signals;
    std::array<int, 2> pipes{-1, -1};  // our ends: standard output, standard error
    pid_t pid = -1;                    // the interpreter, and the process group it leads
    int pidfd = -1;
    bool ended = false;
    int waitStatus = 0;
    // The tool that runs now, for an end of the program that does not come back here: a lost
    // display ends the program through exit().
    static System* running;

    // Collects the status; an interpreter already collected elsewhere counts as ended.
    void reap(int options) {
        pid_t got;
        while ((got = waitpid(pid, &waitStatus, options)) < 0 && errno == EINTR) {
        }
        ended = got != 0;
    }

    void endTree();
    bool signalTree(int signal, std::set<pid_t>& signalled);
    void collectEnded();
    void releaseWhatIsLeft();

    // A signal that ends the program ends the tool first, in whichever loop it arrives.
    static void onSignal(int, void* data) {
        System& s = *static_cast<System*>(data);
        if (const int signal = s.signals.caught()) {
            s.endTree();
            removeLeftTemporaryFolders();  // ending by the signal skips every destructor
            s.signals.endBy(signal);
        }
    }

    static void endAtExit() {
        if (running && !running->ended) {
            running->endTree();
        }
    }
};

InterpreterProcess::System* InterpreterProcess::System::running = nullptr;

InterpreterProcess::InterpreterProcess() : system_(std::make_unique<System>()) {
    [[maybe_unused]] static const int endsAtExit = std::atexit(System::endAtExit);
}

InterpreterProcess::~InterpreterProcess() {
    System& s = *system_;
    if (System::running == &s) {
        System::running = nullptr;
        Fl::remove_fd(s.signals.wakeDescriptor());
        s.releaseWhatIsLeft();
    }
    for (int& fd : s.pipes) {
        closeDescriptor(fd);
    }
    closeDescriptor(s.pidfd);
}

// The tool's standard input is the null device: it never waits for input nobody can give.
bool InterpreterProcess::start(const std::string& commandLine) {
    System& s = *system_;
    std::array<int, 3> childs{open("/dev/null", O_RDONLY | O_CLOEXEC), -1, -1};
    if (childs[0] >= 0 && openPipe(s.pipes[0], childs[1]) && openPipe(s.pipes[1], childs[2])) {
        keepDisplayToOurselves();
        adoptOrphans(true);
        s.pid = spawnInterpreter(commandLine, childs, s.signals.childDefaults());
    }
    for (int& fd : childs) {
        closeDescriptor(fd);
    }
    if (s.pid <= 0) {
        adoptOrphans(false);
        return false;
    }
    s.pidfd = openProcessDescriptor(s.pid);
    System::running = &s;
    if (s.signals.wakeDescriptor() >= 0) {
        Fl::add_fd(s.signals.wakeDescriptor(), FL_READ, System::onSignal, &s);
    }
    return true;
}

// Fl::wait with a time, unlike Fl::wait(), waits and watches the descriptors even when no
// window is shown.
// A stream left unread wakes the loop once our own output has room for what waits of it. The
// end of the interpreter wakes it only once: an ended one would wake it at once every time.
void InterpreterProcess::waitPumpingEvents(const StreamsRead& reading) {
    System& s = *system_;
    constexpr std::array kOwn{STDOUT_FILENO, STDERR_FILENO};
    std::array<int, 2> watched{-1, -1};
    for (std::size_t at = 0; at < watched.size(); ++at) {
        watched[at] = reading[at] ? s.pipes[at] : kOwn[at];
        if (watched[at] >= 0) {
            Fl::add_fd(watched[at], reading[at] ? FL_READ : FL_WRITE, wake);
        }
    }
    const int end = s.ended ? -1 : s.pidfd;
    if (end >= 0) {
        Fl::add_fd(end, FL_READ, wake);
    }
    Fl::wait(end >= 0 || s.ended ? kLongestWaitSeconds : kPollSeconds);
    for (const int fd : watched) {
        if (fd >= 0) {
            Fl::remove_fd(fd);
        }
    }
    if (end >= 0) {
        Fl::remove_fd(end);
    }
}

std::size_t InterpreterProcess::readArrived(OutputStream stream, char* buffer, std::size_t size) {
    int& fd = system_->pipes[stream == OutputStream::standardOutput ? 0 : 1];
    if (fd < 0) {
        return 0;
    }
    ssize_t got;
    while ((got = read(fd, buffer, size)) < 0 && errno == EINTR) {
    }
    if (got > 0) {
        return static_cast<std::size_t>(got);
    }
    if (got == 0 || errno != EAGAIN) {
        closeDescriptor(fd);  // the writing ends are all closed: nothing more can come
    }
    return 0;
}

bool InterpreterProcess::ended() {
    if (!system_->ended) {
        system_->reap(WNOHANG);
    }
    return system_->ended;
}

RunStatus InterpreterProcess::exitStatus() const {
    return runStatusFromWait(system_->waitStatus);
}

void InterpreterProcess::endTree() {
    system_->endTree();
}

// The run's tree is everything below the program but the background processes of earlier runs,
// which were let go. Each process not in `signalled` gets the signal (SIGCONT too, for one
// stopped meanwhile) and is added there; false when none is left alive.
bool InterpreterProcess::System::signalTree(int signal, std::set<pid_t>& signalled) {
    bool alive = false;
    for (const ProcessEntry& process : processesBelow(getpid(), releasedChildren())) {
        if (process.zombie) {
            continue;
        }
        alive = true;
        if (signalled.insert(process.pid).second) {
            kill(process.pid, signal);
            kill(process.pid, SIGCONT);
        }
    }
    return alive;
}

// Collects the interpreter's status and every adopted child that has ended.
void InterpreterProcess::System::collectEnded() {
    if (!ended) {
        reap(WNOHANG);
    }
    for (const ProcessEntry& process : processesBelow(getpid(), releasedChildren())) {
        if (process.zombie && process.parent == getpid() && process.pid != pid) {
            waitpid(process.pid, nullptr, WNOHANG);
        }
    }
}

// SIGTERM to the whole tree, also to what is started meanwhile; SIGKILL to what is left of it
// after the grace time, until nothing is. Once the interpreter is collected and nothing of the
// tree is left, the tool has gone.
void InterpreterProcess::System::endTree() {
    if (pid <= 0) {
        return;
    }
    const timespec look{0, kLookMilliseconds * 1000L * 1000L};
    kill(-pid, SIGTERM);  // the group as well, should /proc not be readable
    kill(-pid, SIGCONT);
    std::set<pid_t> terminated;
    for (int waited = 0; waited < kGraceMilliseconds; waited += kLookMilliseconds) {
        const bool alive = signalTree(SIGTERM, terminated);
        collectEnded();
        if (ended && !alive && kill(-pid, 0) != 0) {
            return;
        }
        nanosleep(&look, nullptr);
    }
    for (int round = 0; round < kKillRounds; ++round) {
        kill(-pid, SIGKILL);
        std::set<pid_t> killed;
        const bool alive = signalTree(SIGKILL, killed);
        collectEnded();
        if (!alive) {
            break;
        }
        nanosleep(&look, nullptr);
    }
    if (!ended) {
        reap(0);
    }
}

// At the end of a run: orphans go to init again; what the run left running in the background
// runs on (the run ends when the interpreter does, as with system()), collected when it ends;
// so does an interpreter that has not ended, as the run is let go.
void InterpreterProcess::System::releaseWhatIsLeft() {
    adoptOrphans(false);
    for (const ProcessEntry& process : processesBelow(getpid(), releasedChildren())) {
        if (process.parent != getpid()) {
            continue;
        }
        if (process.zombie) {
            waitpid(process.pid, nullptr, WNOHANG);
        } else {
            releaseChild(process.pid);
        }
    }
}

// Writes only when poll() finds room, at most PIPE_BUF bytes at a time: into a pipe, a FIFO or a
// socket that reports room such a write never waits, and a terminal reports none while it is
// paused. The descriptor stays as we inherited it: it is shared with the shell that started us.
std::size_t passOnWithoutWaiting(OutputStream stream, std::string_view bytes) {
    const int fd = stream == OutputStream::standardOutput ? STDOUT_FILENO : STDERR_FILENO;
    std::size_t done = 0;
    while (done < bytes.size()) {
        pollfd room{fd, POLLOUT, 0};
        if (poll(&room, 1, 0) != 1) {
            return done;  // no room now: the rest waits
        }
        if (room.revents & (POLLERR | POLLHUP | POLLNVAL)) {
            return bytes.size();  // nobody takes it any more
        }
        const std::size_t piece = std::min<std::size_t>(bytes.size() - done, PIPE_BUF);
        const ssize_t written = write(fd, bytes.data() + done, piece);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return bytes.size();  // a write that fails drops the rest
        }
        done += static_cast<std::size_t>(written);
    }
    return done;
}
