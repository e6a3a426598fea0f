// The interpreter on Windows: cmd.exe as system() would start it, but with CREATE_NO_WINDOW and
// its output on pipes (a windowed program has no console, and the system would open one for
// cmd.exe to write to), in a job object that holds everything it starts, waited for in the
// program's own message loop.
#include "InterpreterProcess.h"

#include <algorithm>
#include <vector>

#include "CommandInterpreter.h"
#include "HeldInput.h"
#include "WindowsApi.h"

namespace {
constexpr DWORD kPipeBytes = 64 * 1024;
// How long at most to wait for a message or the tool's end before the pipes are looked at
// again: they cannot be waited on. A writer to a pipe under wine waits until its bytes are
// read: while output flows, the pipes are looked at again at once, and the wait grows back by
// a millisecond each quiet round.
constexpr DWORD kLongestPollMilliseconds = 15;
// How long to wait for a job that has been ended to be gone.
constexpr DWORD kEndMilliseconds = 2000;
// The exit code of a tool ended on the user's request.
constexpr UINT kEndedCode = 1;

void closeHandle(HANDLE& handle) {
    if (handle) {
        CloseHandle(handle);
        handle = nullptr;
    }
}

// The interpreter's path: COMSPEC, as system() takes it, else cmd.exe in the system folder.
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

// Whether closing the job's last handle ends what is still in it. While the tool runs it does,
// so that no tool outlives the program, however the program ends; what a finished run left
// running (a background child) lives on, as it does on Linux.
void setEndOnClose(HANDLE job, bool end) {
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits{};
    limits.BasicLimitInformation.LimitFlags = end ? JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE : 0;
    SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof limits);
}

HANDLE newJob() {
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    if (job) {
        setEndOnClose(job, true);
    }
    return job;
}

// The null device as an inheritable handle, for the child's standard input: a tool never
// waits for input nobody can give.
HANDLE nullInput() {
    SECURITY_ATTRIBUTES inheritable{sizeof(SECURITY_ATTRIBUTES), nullptr, TRUE};
    HANDLE input = CreateFileA("NUL", GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE,
                               &inheritable, OPEN_EXISTING, 0, nullptr);
    return input == INVALID_HANDLE_VALUE ? nullptr : input;
}

// Starts the interpreter suspended, puts it into the job before it can start anything, then
// lets it go. Without a job (a system that refuses one) it runs all the same.
bool startInJob(const std::string& interpreter, std::string& line, STARTUPINFOA& startup,
                HANDLE job, HANDLE& process) {
    PROCESS_INFORMATION child{};
    if (!CreateProcessA(interpreter.c_str(), line.data(), nullptr, nullptr, TRUE,
                        CREATE_NO_WINDOW | CREATE_SUSPENDED, nullptr, nullptr, &startup, &child)) {
        return false;
    }
    if (job) {
        AssignProcessToJobObject(job, child.hProcess);
    }
    ResumeThread(child.hThread);
    CloseHandle(child.hThread);
    process = child.hProcess;
    return true;
}

}  // namespace

struct InterpreterProcess::System {
    HANDLE job = newJob();  // the interpreter and all it starts
    HANDLE process = nullptr;
    HANDLE pipes[2] = {nullptr, nullptr};  // our ends: standard output, standard error
    bool received = false;                 // something was read since the last wait
    DWORD pollMilliseconds = 0;
};

InterpreterProcess::InterpreterProcess() : system_(std::make_unique<System>()) {}

InterpreterProcess::~InterpreterProcess() {
    if (system_->job) {
        setEndOnClose(system_->job, false);
    }
    closeHandle(system_->job);
    closeHandle(system_->process);
    for (HANDLE& pipe : system_->pipes) {
        closeHandle(pipe);
    }
}

bool InterpreterProcess::start(const std::string& commandLine) {
    System& s = *system_;
    HANDLE childOutput = nullptr, childError = nullptr;
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    startup.dwFlags = STARTF_USESTDHANDLES;
    startup.hStdInput = nullInput();
    bool started = makePipe(s.pipes[0], childOutput) && makePipe(s.pipes[1], childError);
    if (started) {
        startup.hStdOutput = childOutput;
        startup.hStdError = childError;
        const std::string interpreter = interpreterPath();
        std::string line = interpreterCommandLine(interpreter, commandLine);  // may be written to
        started = startInJob(interpreter, line, startup, s.job, s.process);
    }
    // Only the child holds the writing ends and its input now.
    closeHandle(childOutput);
    closeHandle(childError);
    closeHandle(startup.hStdInput);
    return started;
}

// Our own output is written whole here (passOnWithoutWaiting), so every stream is always read.
void InterpreterProcess::waitPumpingEvents(const StreamsRead&) {
    System& s = *system_;
    s.pollMilliseconds =
        s.received ? 0 : std::min(s.pollMilliseconds + 1, kLongestPollMilliseconds);
    s.received = false;
    dispatchPendingMessages();  // the user's input dropped while it is held back
    MsgWaitForMultipleObjects(1, &s.process, FALSE, s.pollMilliseconds, QS_ALLINPUT);
}

// Reads at most what the pipe holds now, so that a pipe that stays open never blocks us.
std::size_t InterpreterProcess::readArrived(OutputStream stream, char* buffer, std::size_t size) {
    HANDLE& pipe = system_->pipes[stream == OutputStream::standardOutput ? 0 : 1];
    DWORD waiting = 0;
    if (pipe && !PeekNamedPipe(pipe, nullptr, 0, nullptr, &waiting, nullptr)) {
        closeHandle(pipe);  // broken: every writing end is closed
    }
    DWORD got = 0;
    if (!pipe || waiting == 0 ||
        !ReadFile(pipe, buffer, static_cast<DWORD>(std::min<std::size_t>(waiting, size)), &got,
                  nullptr)) {
        return 0;
    }
    system_->received = system_->received || got > 0;
    return got;
}

bool InterpreterProcess::ended() {
    return !system_->process || WaitForSingleObject(system_->process, 0) == WAIT_OBJECT_0;
}

// Any exit code is the command's, a tool's exit(-1) included.
RunStatus InterpreterProcess::exitStatus() const {
    DWORD code = 0;
    if (!system_->process || !GetExitCodeProcess(system_->process, &code)) {
        code = static_cast<DWORD>(-1);
    }
    return runStatusFromExitCode(code);
}

// Without a job, only the interpreter itself can be ended.
void InterpreterProcess::endTree() {
    System& s = *system_;
    if (!s.process) {
        return;
    }
    if (!s.job || !TerminateJobObject(s.job, kEndedCode)) {
        TerminateProcess(s.process, kEndedCode);
    }
    WaitForSingleObject(s.process, kEndMilliseconds);
}

// What the tool writes reaches our own standard output and error, when we have them, as it
// would have under system(); a write that fails drops the rest. Windows tells no reliable room
// of a pipe (its free quota reads 0 while a reader waits), so a write takes all it is given.
std::size_t passOnWithoutWaiting(OutputStream stream, std::string_view bytes) {
    HANDLE own =
        GetStdHandle(stream == OutputStream::standardOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    std::size_t done = 0;
    while (own && own != INVALID_HANDLE_VALUE && done < bytes.size()) {
        DWORD written = 0;
        if (!WriteFile(own, bytes.data() + done, static_cast<DWORD>(bytes.size() - done), &written,
                       nullptr) ||
            written == 0) {
            break;
        }
        done += written;
    }
    return bytes.size();
}
