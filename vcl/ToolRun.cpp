// The rule of a run, over the system's process and window primitives: one thread waits for the
// tool and keeps the windows alive, reading the pipes whenever the toolkit's loop comes round.
#include "ToolRun.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <utility>

#include "ApplicationTitle.h"
#include "BusyWindows.h"
#include "InterpreterProcess.h"
#include "MessageBox.h"
#include "RunWatch.h"
#include "ToolOutput.h"

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// At most this many chunks of a stream per round, so that a flood of output leaves the window
// its turn; once the interpreter has ended, at most this many more (1 MB) are what belongs to
// the run: a background child that keeps the pipes open and writes on is not waited for.
constexpr int kChunksPerRound = 16;
constexpr std::size_t kReadAfterEndBytes = kChunkBytes * kChunksPerRound;
constexpr std::array kStreams{OutputStream::standardOutput, OutputStream::standardError};
constexpr const char* kStopQuestion = "A tool is still running. Stop it and close corvinta?";
constexpr const char* kStopToolQuestion = "Stop the tool?";
constexpr int kStoppedStatus = 0;  // the program's status on every path

bool running = false;
int previewsOpen = 0;
bool asking = false;                    // the question whether to stop the tool is shown
std::function<void()> keptClose;        // carried out once the run's report is answered
std::function<void()> closeToAskAbout;  // a close request during the run, not asked about yet
bool stopToAskAbout = false;            // Escape or the stop control during the run
NativeControl* stopControl = nullptr;   // the control whose click asks to stop the tool

bool closesKept() {
    return running || previewsOpen > 0;
}

// The busy state for as long as the tool runs, however the run ends.
class RunningTool {
  public:
    RunningTool() {
        running = true;
        stopToAskAbout = false;
        showBusy(true);
        backend::passStopRequests(stopControl, [] { stopToAskAbout = !asking; });
    }
    ~RunningTool() {
        running = false;
        backend::passStopRequests(nullptr, nullptr);
        showBusy(false);
    }
    RunningTool(const RunningTool&) = delete;
    RunningTool& operator=(const RunningTool&) = delete;
};

// Passes on what waits, as far as our own output takes it now.
void passOn(ToolOutput& output, OutputStream stream) {
    output.passedOn(stream, passOnWithoutWaiting(stream, output.waiting(stream)));
}

// Reads what has arrived on the pipes whose output has room to wait, keeps its tail and passes
// it on; what waited from an earlier round goes first. Returns how many bytes were read.
std::size_t takeOutput(InterpreterProcess& process, ToolOutput& output) {
    static std::array<char, kChunkBytes> buffer;
    std::size_t taken = 0;
    for (const OutputStream stream : kStreams) {
        passOn(output, stream);
        for (int chunk = 0; chunk < kChunksPerRound && output.takesMore(stream); ++chunk) {
            const std::size_t got = process.readArrived(
                stream, buffer.data(), std::min(buffer.size(), output.room(stream)));
            if (got == 0) {
                break;
            }
            output.arrived(stream, std::string_view(buffer.data(), got));
            passOn(output, stream);
            taken += got;
        }
    }
    return taken;
}

StreamsRead streamsRead(const ToolOutput& output) {
    return {output.takesMore(kStreams[0]), output.takesMore(kStreams[1])};
}

bool nothingWaits(const ToolOutput& output) {
    return output.waiting(kStreams[0]).empty() && output.waiting(kStreams[1]).empty();
}

bool readerStalled(const ToolOutput& output) {
    return output.stalled(kStreams[0]) || output.stalled(kStreams[1]);
}

// Once the interpreter has ended, what it left in the pipes and what waits still go on, as long
// as our own output takes them; a reader that has stopped, or a background child that keeps the
// pipes open and writes on, is not waited for.
void passOnTheRest(InterpreterProcess& process, ToolOutput& output) {
    std::size_t readAfterEnd = 0;
    while (true) {
        const std::size_t got = readAfterEnd < kReadAfterEndBytes ? takeOutput(process, output) : 0;
        readAfterEnd += got;
        if (got == 0) {
            for (const OutputStream stream : kStreams) {
                passOn(output, stream);
            }
        }
        if (nothingWaits(output) && (got == 0 || readAfterEnd >= kReadAfterEndBytes)) {
            return;
        }
        if (readerStalled(output)) {
            return;  // what still waits is dropped
        }
        if (got == 0) {
            process.waitPumpingEvents({false, false});  // until our output has room
        }
    }
}

// Takes what has arrived; false once the interpreter has ended. Seen ended before the last
// read: all that it wrote is in the pipes by then.
bool stillRunning(InterpreterProcess& process, ToolOutput& output) {
    const bool ended = process.ended();
    takeOutput(process, output);
    return !ended;
}

// Yes ends the tool and the program, the report skipped; No lets the run go on, and a later
// close asks again. A tool that ends while the question is shown takes it away, and the close
// waits for the report. The run is served all the while.
void askToStop(InterpreterProcess& process, ToolOutput& output, Services& services) {
    std::function<void()> close = std::move(closeToAskAbout);
    closeToAskAbout = nullptr;
    asking = true;
    const int answer =
        showMessageBox(kStopQuestion, currentApplicationTitle(), box::YesNo | box::DefaultButton2,
                       BoxModality::Application, [&] { return stillRunning(process, output); });
    asking = false;
    if (answer == box::IdYes) {
        process.endTree();
        services.endProcess(kStoppedStatus);
    }
    if (answer == box::IdNo) {
        keptClose = nullptr;  // the user wants the program to stay, also after the report
    } else {
        keptClose = std::move(close);  // the tool ended while the question was shown
    }
}

// Yes ends the tool's whole tree and keeps the program; No lets the run go on. A tool that ends
// while the question is shown takes it away. True when the tool was stopped.
bool askToStopTool(InterpreterProcess& process, ToolOutput& output) {
    stopToAskAbout = false;
    asking = true;
    const int answer = showMessageBox(kStopToolQuestion, currentApplicationTitle(),
                                      box::YesNo | box::DefaultButton2, BoxModality::Application,
                                      [&] { return stillRunning(process, output); });
    asking = false;
    if (answer != box::IdYes) {
        return false;
    }
    process.endTree();
    return true;
}

// How the run ended, once what it left in the pipes has been passed on.
RunStatus outcomeOf(InterpreterProcess& process, ToolOutput& output) {
    passOnTheRest(process, output);
    RunStatus status = process.exitStatus();
    status.output = output.shown();
    status.standardOutputEnd = output.standardOutputEnd();
    return status;
}

}  // namespace

RunStatus runTool(const std::string& commandLine, Services& services) {
    InterpreterProcess process;
    if (!process.start(commandLine)) {
        return RunStatus::notStarted();
    }
    WatchedRun watched;
    const RunningTool busy;
    ToolOutput output;
    bool stopped = false;
    while (!stopped && stillRunning(process, output)) {
        watched.offer(output.latestLine());
        if (closeToAskAbout) {
            askToStop(process, output, services);
        }
        if (stopToAskAbout) {
            stopped = askToStopTool(process, output);
        }
        process.waitPumpingEvents(streamsRead(output));
    }
    RunStatus status = outcomeOf(process, output);
    status.stopped = stopped;
    return status;
}

RunStatus askBriefly(const std::string& commandLine, Services& services,
                     std::chrono::milliseconds bound) {
    InterpreterProcess process;
    if (!process.start(commandLine)) {
        return RunStatus::notStarted();
    }
    const auto deadline = std::chrono::steady_clock::now() + bound;
    const RunningTool busy;
    ToolOutput output;
    while (stillRunning(process, output)) {
        if (closeToAskAbout) {
            askToStop(process, output, services);
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            process.endTree();
            break;
        }
        process.waitPumpingEvents(streamsRead(output));
    }
    return outcomeOf(process, output);
}

void stopRunsWith(NativeControl* control) {
    stopControl = control;
}

bool toolRunning() {
    return running;
}

ClosesKept::ClosesKept() {
    ++previewsOpen;
}

ClosesKept::~ClosesKept() {
    --previewsOpen;
}

bool formMayClose(std::function<void()> close) {
    if (!closesKept()) {
        return true;
    }
    if (!running) {
        keptClose = std::move(close);  // the preview: the run and its report are still to come
    } else if (!asking) {
        closeToAskAbout = std::move(close);
    }
    return false;
}

void honourKeptClose() {
    if (closesKept() || !keptClose) {
        return;
    }
    const std::function<void()> close = std::move(keptClose);
    keptClose = nullptr;
    close();
}
