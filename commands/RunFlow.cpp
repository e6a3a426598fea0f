// The run flow shared by both run buttons: preview, run, then "finished" or an honest failure.
#include "RunFlow.h"

#include <array>
#include <cstdio>
#include <optional>
#include <string_view>

#include "BasicStartCheck.h"
#include "LoadedInput.h"
#include "OutputOverInput.h"
#include "ResultInNumbers.h"

namespace {

constexpr const char* kPreviewCaption = "x";
constexpr const char* kFinishedText = "finished";
constexpr const char* kFinishedCaption = "ok";
constexpr const char* kErrorCaption = "Error";
constexpr const char* kNotStartedText = "The command interpreter could not be started.";

// Linux signal names by number; index 0 is unused.
constexpr std::array<std::string_view, 32> kSignalNames = {
    "",          "SIGHUP",  "SIGINT",    "SIGQUIT", "SIGILL",   "SIGTRAP", "SIGABRT", "SIGBUS",
    "SIGFPE",    "SIGKILL", "SIGUSR1",   "SIGSEGV", "SIGUSR2",  "SIGPIPE", "SIGALRM", "SIGTERM",
    "SIGSTKFLT", "SIGCHLD", "SIGCONT",   "SIGSTOP", "SIGTSTP",  "SIGTTIN", "SIGTTOU", "SIGURG",
    "SIGXCPU",   "SIGXFSZ", "SIGVTALRM", "SIGPROF", "SIGWINCH", "SIGIO",   "SIGPWR",  "SIGSYS",
};

// "signal 11, SIGSEGV", or "signal N" for a number without a known name.
std::string describeSignal(int signal) {
    std::string text = "signal " + std::to_string(signal);
    if (signal > 0 && signal < static_cast<int>(kSignalNames.size())) {
        text += ", ";
        text += kSignalNames[signal];
    }
    return text;
}

bool succeeded(const RunStatus& status) {
    return status.started && status.exitStatus == 0 && status.signal == 0;
}

// A missing field keeps the plain OK box; a line that is too long is shown as an error.
unsigned refusalFlags(Refusal reason) {
    return reason == Refusal::tooLong ? (box::Ok | box::IconError) : box::Ok;
}

// "finished", and the result in numbers under it, after a blank line, when there is one.
std::string finishedText(const std::optional<ResultInNumbers>& result) {
    const std::optional<std::string> numbers = result ? result->describe() : std::nullopt;
    return numbers ? std::string(kFinishedText) + "\n\n" + *numbers : kFinishedText;
}

// A negative status is a Windows exception code (0xC0000005 for an access violation), which
// reads in hexadecimal; POSIX statuses are never negative.
std::string statusText(int exitStatus) {
    if (exitStatus >= 0) {
        return std::to_string(exitStatus);
    }
    char hex[sizeof "0x12345678"];
    std::snprintf(hex, sizeof hex, "0x%08X", static_cast<unsigned>(exitStatus));
    return hex;
}

// The tool's own last words usually say why, so they stand under the status, set apart.
std::string withToolWords(const std::string& text, const RunStatus& status) {
    return status.output.empty() ? text : text + "\n\n" + status.output;
}

void showError(Services& services, const std::string& text) {
    services.messageBox(text, kErrorCaption, box::Ok | box::IconError);
}

}  // namespace

std::string describeRunFailure(const RunStatus& status) {
    if (succeeded(status)) {
        return {};
    }
    if (!status.started) {
        return kNotStartedText;  // nothing ran, so nothing was written
    }
    std::string text = "The command failed with exit status " + statusText(status.exitStatus);
    if (status.signal != 0) {
        text += " (" + describeSignal(status.signal) + ")";
    }
    text += ".";
    return withToolWords(text, status);
}

std::string describeMissingOutput(const std::string& outputName, const RunStatus& status) {
    return withToolWords(
        "The tool ended with status 0 but wrote no output file: " + outputName + ".", status);
}

void runCommandFlow(Services& services, const std::string& commandLine,
                    const std::optional<ToolFiles>& files, const ResultCheck& check) {
    // The preview cannot cancel: however it is closed, the command runs.
    services.ownerlessBox(commandLine, kPreviewCaption);
    std::optional<ResultInNumbers> result;
    if (files) {
        result.emplace(services, *files);  // the output as it stands right before the run
    }
    const RunStatus status = services.runCommand(commandLine);
    std::string failure = describeRunFailure(status);
    // Some tools print their usage for a word they do not know and still end with status 0.
    if (failure.empty() && result && !result->writtenDuringTheRun()) {
        failure = describeMissingOutput(files->output, status);
    }
    if (!failure.empty()) {
        showError(services, failure);
        return;
    }
    std::string text = finishedText(result);
    const std::optional<CheckOutcome> outcome = result && check ? check(services) : std::nullopt;
    if (outcome && !outcome->holds) {
        showError(services, outcome->text);
        return;
    }
    if (outcome) {
        text += (text == kFinishedText ? "\n\n" : "\n") + outcome->text;
    }
    // Where the tool says the result lands is a click away from the notice.
    const std::optional<MemoryPicture> picture = memoryPictureOf(status.standardOutputEnd);
    const int answer =
        services.messageBox(text, kFinishedCaption, picture ? box::OkMemory : box::Ok);
    if (picture && answer == box::IdMemory) {
        services.showMemoryPicture(*picture);
    }
}

void runOrRefuse(Services& services, const CommandResult& result, const ToolRules& tool,
                 const ResultCheck& check) {
    if (const std::optional<Refusal> reason = result.reason()) {
        services.messageBox(result.text(), kErrorCaption, refusalFlags(*reason));
        return;
    }
    // A line that cannot be read for certain runs as it always did.
    const std::optional<ToolWords> words =
        readCommandWords(result.text(), services.interpreter(), tool);
    if (words) {
        for (const auto check : {describeOutputOverInput, describeBasicStartProblem}) {
            if (const auto refusal = check(services, *words, tool)) {
                showError(services, *refusal);
                return;
            }
        }
    }
    const std::optional<ToolFiles> files =
        words ? toolFiles(*words, tool, opensThrough(services)) : std::nullopt;
    runCommandFlow(services, result.text(), files, check);
}
