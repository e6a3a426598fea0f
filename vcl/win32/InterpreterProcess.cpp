// Starts cmd.exe as system() would, but with CREATE_NO_WINDOW and its output on pipes: a
// windowed program has no console, and the system would open one for cmd.exe to write to.
#include "InterpreterProcess.h"

#include <algorithm>
#include <array>
#include <vector>

namespace {
constexpr DWORD kPipeBytes = 64 * 1024;
constexpr DWORD kReadBytes = 16 * 1024;

void closeHandle(HANDLE& handle) {
    if (handle) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

// A pipe whose writing end the child inherits and whose reading end stays ours alone.
bool makePipe(HANDLE& ours, HANDLE& childs) {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    if (!CreatePipe(&ours, &childs, &inheritable, kPipeBytes)) {
        ours = childs = nullptr;
        return false;
    }
    SetHandleInformation(ours, HANDLE_FLAG_INHERIT, 0);
    return true;
}

// Our own standard input as an inheritable handle, so that the child reads from it as it would
// under system(); nullptr when we have none.
HANDLE inheritableInput() {
    HANDLE input = GetStdHandle(STD_INPUT_HANDLE);
    HANDLE copy = nullptr;
    if (input && input != INVALID_HANDLE_VALUE &&
        !DuplicateHandle(GetCurrentProcess(), input, GetCurrentProcess(), &copy, 0, TRUE,
                         DUPLICATE_SAME_ACCESS)) {
        copy = nullptr;
    }
    return copy;
}

// Reads at most what the pipe holds now, so that a pipe that stays open never blocks us.
bool drainPipe(HANDLE pipe, OutputStream stream, const OutputSink& sink) {
    DWORD waiting = 0;
    if (!pipe || !PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) {
        return false;
    }
    std::array<char, kReadBytes> buffer;
    const bool any = waiting > 0;
    while (waiting > 0) {
        DWORD got = 0;
        const DWORD asked = std::min<DWORD>(waiting, buffer.size());
        if (!ReadFile(pipe, buffer.data(), asked, &got, nullptr) || got == 0) {
            break;
        }
        sink(stream, std::string_view(buffer.data(), got));
        waiting -= std::min(waiting, got);
    }
    return any;
}
}  // namespace

std::string interpreterPath() {
    std::vector<char> value(MAX_PATH + 1);
    DWORD length = GetEnvironmentVariableA("COMSPEC", value.data(), value.size());
    if (length >= value.size()) {
        value.resize(length);
        length = GetEnvironmentVariableA("COMSPEC", value.data(), value.size());
    }
    if (length > 0 && length < value.size()) {
        return std::string(value.data(), length);
    }
    std::vector<char> folder(MAX_PATH + 1);
    const UINT folderLength = GetSystemDirectoryA(folder.data(), folder.size());
    return std::string(folder.data(), folderLength < folder.size() ? folderLength : 0) +
           "\\cmd.exe";
}

InterpreterProcess::~InterpreterProcess() {
    closeHandle(process_);
    closeHandle(output_);
    closeHandle(error_);
}

bool InterpreterProcess::start(const std::string& interpreter, const std::string& commandLine) {
    HANDLE childOutput = nullptr, childError = nullptr;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = inheritableInput();
    bool started = makePipe(output_, childOutput) && makePipe(error_, childError);
    if (started) {
        startup.hStdOutput = childOutput;
        startup.hStdError = childError;
        std::string line = commandLine;  // CreateProcess may write into it
        PROCESS_INFORMATION child{};
        started = CreateProcessA(interpreter.c_str(), line.data(), nullptr, nullptr, TRUE,
                                 CREATE_NO_WINDOW, nullptr, nullptr, &startup, &child);
        if (started) {
            process_ = child.hProcess;
            CloseHandle(child.hThread);
        }
    }
    // Only the child holds the writing ends now, and its standard input is its own.
    closeHandle(childOutput);
    closeHandle(childError);
    closeHandle(startup.hStdInput);
    return started;
}

bool InterpreterProcess::drain(const OutputSink& sink) {
    const bool fromOutput = drainPipe(output_, OutputStream::standardOutput, sink);
    const bool fromError = drainPipe(error_, OutputStream::standardError, sink);
    return fromOutput || fromError;
}

bool InterpreterProcess::ended() const {
    return !process_ || WaitForSingleObject(process_, 0) == WAIT_OBJECT_0;
}

DWORD InterpreterProcess::exitCode() const {
    DWORD code = 0;
    if (!process_ || !GetExitCodeProcess(process_, &code)) {
        return static_cast<DWORD>(-1);
    }
    return code;
}
