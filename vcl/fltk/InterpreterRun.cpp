// Starts /bin/sh on two pipes and watches the pipes and the interpreter's end in FLTK's loop, on
// the one thread: the window keeps working while a tool runs, and the tool's words are kept.
#include "InterpreterRun.h"

#include <FL/Fl.H>
#include <FL/x.H>
#include <errno.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>

#include "OutputTail.h"
#include "RunSignals.h"
#include "WaitStatus.h"

extern char** environ;

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
constexpr int kLastReads = 16;         // once the interpreter has ended, at most 1 MB more each
constexpr double kPollSeconds = 0.02;  // how often to look for the end without a pidfd

// One output stream of the interpreter: our end of its pipe, and where its bytes go on to.
struct Stream {
    int fd = -1;
    int passOnTo = -1;
};

struct Run {
    std::array<Stream, 2> streams{Stream{-1, STDOUT_FILENO}, Stream{-1, STDERR_FILENO}};
    OutputTail tail;
    pid_t pid = -1;
    int pidfd = -1;
    bool ended = false;
    int waitStatus = 0;
};

// Writes it all, or drops the rest when our own output fails: passing it on is a courtesy.
void passOn(int fd, const char* data, std::size_t size) {
    while (size > 0) {
        const ssize_t written = write(fd, data, size);
        if (written < 0 && errno == EINTR) {
            continue;
        }
        if (written <= 0) {
            return;
        }
        data += written;
        size -= static_cast<std::size_t>(written);
    }
}

enum class ReadResult { read, empty, closed };

ReadResult readChunk(Stream& stream, OutputTail& tail) {
    static char buffer[kChunkBytes];
    const ssize_t got = read(stream.fd, buffer, sizeof buffer);
    if (got > 0) {
        passOn(stream.passOnTo, buffer, static_cast<std::size_t>(got));
        tail.append({buffer, static_cast<std::size_t>(got)});
        return ReadResult::read;
    }
    const bool later = got < 0 && (errno == EAGAIN || errno == EINTR);
    return later ? ReadResult::empty : ReadResult::closed;
}

void closeStream(Stream& stream) {
    Fl::remove_fd(stream.fd);
    close(stream.fd);
    stream.fd = -1;
}

void onOutput(int fd, void* data) {
    auto* run = static_cast<Run*>(data);
    for (Stream& stream : run->streams) {
        if (stream.fd == fd && readChunk(stream, run->tail) == ReadResult::closed) {
            closeStream(stream);
        }
    }
}

// Collects the status; an interpreter already collected elsewhere counts as ended.
void reap(Run& run, int options) {
    pid_t got;
    while ((got = waitpid(run.pid, &run.waitStatus, options)) < 0 && errno == EINTR) {
    }
    run.ended = got != 0;
}

void onEnded(int, void* data) {
    auto* run = static_cast<Run*>(data);
    Fl::remove_fd(run->pidfd);
    reap(*run, 0);
}

// Kept going until the run is finished: the loop runs timeouts before it waits, so a last one
// still due is what brings it back after the end was seen.
void pollEnded(void* data) {
    auto* run = static_cast<Run*>(data);
    if (!run->ended) {
        reap(*run, WNOHANG);
    }
    Fl::repeat_timeout(kPollSeconds, pollEnded, data);
}

// A descriptor that becomes readable when the process ends (Linux 5.3 on); -1 without one.
int openProcessDescriptor([[maybe_unused]] pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    return -1;
#endif
}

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

pid_t spawnInterpreter(const std::string& line, int out, int err, const sigset_t& defaults) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, out, STDOUT_FILENO);
    posix_spawn_file_actions_adddup2(&actions, err, STDERR_FILENO);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF);
    // "--" keeps a line that starts with '-' from being taken for an option of the shell.
    const char* argv[] = {"sh", "-c", "--", line.c_str(), nullptr};
    pid_t pid = -1;
    const int failed = posix_spawn(&pid, "/bin/sh", &actions, &attributes,
                                   const_cast<char* const*>(argv), environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return failed ? -1 : pid;
}

bool start(Run& run, const std::string& line, const sigset_t& defaults) {
    std::array<int, 2> writeEnds{-1, -1};
    if (openPipe(run.streams[0].fd, writeEnds[0]) && openPipe(run.streams[1].fd, writeEnds[1])) {
        keepDisplayToOurselves();
        run.pid = spawnInterpreter(line, writeEnds[0], writeEnds[1], defaults);
    }
    for (int fd : writeEnds) {
        if (fd >= 0) {
            close(fd);
        }
    }
    return run.pid > 0;
}

void watch(Run& run) {
    for (Stream& stream : run.streams) {
        Fl::add_fd(stream.fd, FL_READ, onOutput, &run);
    }
    run.pidfd = openProcessDescriptor(run.pid);
    if (run.pidfd >= 0) {
        Fl::add_fd(run.pidfd, FL_READ, onEnded, &run);
    } else {
        Fl::add_timeout(kPollSeconds, pollEnded, &run);
    }
}

// What is already in the pipes belongs to the run; a background child that keeps them open
// and writes on is not waited for.
void finish(Run& run) {
    for (Stream& stream : run.streams) {
        for (int i = 0; stream.fd >= 0 && i < kLastReads; ++i) {
            if (readChunk(stream, run.tail) != ReadResult::read) {
                break;
            }
        }
        if (stream.fd >= 0) {
            closeStream(stream);
        }
    }
    if (run.pidfd >= 0) {
        close(run.pidfd);
    }
    Fl::remove_timeout(pollEnded, &run);
}

}  // namespace

RunStatus runThroughInterpreter(const std::string& commandLine) {
    const RunSignals signals;
    Run run;
    if (!start(run, commandLine, signals.childDefaults())) {
        finish(run);
        return {false, 0, 0};
    }
    watch(run);
    while (!run.ended) {
        Fl::wait();
    }
    finish(run);
    RunStatus status = runStatusFromWait(run.waitStatus);
    status.output = run.tail.text();
    return status;
}
