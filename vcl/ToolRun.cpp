// The rule of a run, over the system's process and window primitives: one thread waits for the
// tool and keeps the windows alive, reading the pipes whenever the toolkit's loop comes round.
#include "ToolRun.h"

#include <array>

#include "ApplicationTitle.h"
#include "BusyWindows.h"
#include "InterpreterProcess.h"
#include "MessageBox.h"
#include "ToolOutput.h"

namespace {

constexpr std::size_t kChunkBytes = 64 * 1024;
// At most this many chunks of a stream per round, so that a flood of output leaves the window
// its turn; once the interpreter has ended, at most this many more (1 MB) are what belongs to
// the run: a background child that keeps the pipes open and writes on is not waited for.
constexpr int kChunksPerRound = 16;
constexpr std::array kStreams{OutputStream::standardOutput, OutputStream::standardError};
constexpr const char* kStopQuestion = "A tool is still running. Stop it and close corvinta?";
constexpr int kStoppedStatus = 0;  // the program's status on every path

bool running = false;
int previewsOpen = 0;
bool asking = false;                    // the question whether to stop the tool is shown
std::function<void()> keptClose;        // carried out once the run's report is answered
std::function<void()> closeToAskAbout;  // a close request during the run, not asked about yet

bool closesKept() {
    return running || previewsOpen > 0;
}

// The busy state for as long as the tool runs, however the run ends.
class RunningTool {
  public:
    RunningTool() {
        running = true;
        showBusy(true);
    }
    ~RunningTool() {
        running = false;
        showBusy(false);
    }
    RunningTool(const RunningTool&) = delete;
    RunningTool& operator=(const RunningTool&) = delete;
};

// Passes on what waits, as far as our own output takes it now.
void passOn(ToolOutput& output, OutputStream stream) {
    output.passedOn(stream, passOnWithoutWaiting(stream, output.waiting(stream)));
}

// Reads what has arrived on both pipes, keeps its tail and passes it on; what waited from an
// earlier round goes first.
void takeOutput(InterpreterProcess& process, ToolOutput& output) {
    static std::array<char, kChunkBytes> buffer;
    for (const OutputStream stream : kStreams) {
        passOn(output, stream);
        for (int chunk = 0; chunk < kChunksPerRound; ++chunk) {
            const std::size_t got = process.readArrived(stream, buffer.data(), buffer.size());
            if (got == 0) {
                break;
            }
            output.arrived(stream, std::string_view(buffer.data(), got));
            passOn(output, stream);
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

}  // namespace

RunStatus runTool(const std::string& commandLine, Services& services) {
    InterpreterProcess process;
    if (!process.start(commandLine)) {
        return RunStatus::notStarted();
    }
    const RunningTool busy;
    ToolOutput output;
    while (stillRunning(process, output)) {
        if (closeToAskAbout) {
            askToStop(process, output, services);
        }
        process.waitPumpingEvents();
    }
    RunStatus status = process.exitStatus();
    status.output = output.shown();
    return status;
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
