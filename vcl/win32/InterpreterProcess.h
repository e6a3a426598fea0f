// The command interpreter as a child process with no console window: its standard output and
// error come back through pipes that the caller drains whenever it likes, on its own thread.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "WindowsApi.h"

enum class OutputStream { standardOutput, standardError };
// Receives each piece of what the interpreter wrote, in the order read.
using OutputSink = std::function<void(OutputStream, std::string_view)>;

// The interpreter's path: COMSPEC, as system() takes it, else cmd.exe in the system folder.
std::string interpreterPath();

class InterpreterProcess {
  public:
    InterpreterProcess() = default;
    ~InterpreterProcess();
    InterpreterProcess(const InterpreterProcess&) = delete;
    InterpreterProcess& operator=(const InterpreterProcess&) = delete;

    // Starts `commandLine` through `interpreter`; false when the system cannot start it.
    bool start(const std::string& interpreter, const std::string& commandLine);
    // Hands on what the pipes hold now, no more; true when anything came.
    bool drain(const OutputSink& sink);
    HANDLE handle() const { return process_; }
    bool ended() const;
    DWORD exitCode() const;

  private:
    HANDLE process_ = nullptr;
    HANDLE output_ = nullptr;  // our ends of the pipes
    HANDLE error_ = nullptr;
};
