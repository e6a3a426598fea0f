// The command interpreter as a child process, in one shape for every system, as reproc's
// process.h: a file per system implements it (fltk/InterpreterProcess.cpp on POSIX,
// win32/InterpreterProcess.cpp on Windows), and the run's rule (ToolRun.cpp) drives it.
#pragma once

#include <array>
#include <cstddef>
#include <memory>
#include <string>
#include <string_view>

#include "OutputTail.h"
#include "Services.h"

// Which of the tool's two streams (standard output, standard error) are read this round.
using StreamsRead = std::array<bool, 2>;

class InterpreterProcess {
  public:
    InterpreterProcess();
    // Lets go of the pipes and handles; a process that still runs is left alone.
    ~InterpreterProcess();
    InterpreterProcess(const InterpreterProcess&) = delete;
    InterpreterProcess& operator=(const InterpreterProcess&) = delete;

    // Starts the interpreter on the line as system() would (`/bin/sh -c`, `cmd.exe /c`), with the
    // null device for its standard input and pipes for its standard output and error, together
    // with everything it starts in a process group (a job) of its own; false when the system
    // cannot start it.
    bool start(const std::string& commandLine);
    // Handles the toolkit's events until output may have arrived on a stream that is read, our
    // own output has room for one that is not, the interpreter has ended or a moment has passed,
    // whichever comes first.
    void waitPumpingEvents(const StreamsRead& reading);
    // What the stream's pipe holds now, at most `size` bytes, read without waiting: 0 when
    // nothing has arrived or the pipe is closed.
    std::size_t readArrived(OutputStream stream, char* buffer, std::size_t size);
    // True once the interpreter has ended.
    bool ended();
    // How it ended, as the run's outcome; only once it has.
    RunStatus exitStatus() const;
    // Ends the interpreter and everything it started, and waits until they have gone (at most
    // a few seconds).
    void endTree();

  private:
    struct System;  // the system's handles
    std::unique_ptr<System> system_;
};

// Writes bytes on to our own standard output or error, as a tool run by system() would have
// written them there, as far as that takes them now without waiting. Returns how many of them
// are done with: written, or dropped because the stream failed or nobody reads it any more.
std::size_t passOnWithoutWaiting(OutputStream stream, std::string_view bytes);
