// The run flow shared by both run buttons: preview, run, then "finished" or an honest failure.
#include "RunFlow.h"

#include <array>
#include <cstdio>
#include <new>
#include <optional>
#include <string_view>

#include "BasicStartCheck.h"
#include "LoadedInput.h"
#include "OutputOverInput.h"
#include "OverwriteRecheck.h"
#include "RunPreview.h"
#include "RunResults.h"
#include "ToolWordsExplained.h"

namespace {

constexpr const char* kFinishedText = "finished";
constexpr const char* kFinishedCaption = "ok";
constexpr const char* kErrorCaption = "Error";
constexpr const char* kStoppedCaption = "Stopped";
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
// A larger output than its inputs gets a word under the numbers.
std::string finishedText(const RunResults& results, const RunStatus& status) {
    const std::optional<std::string> numbers = results.describe();
    if (!numbers) {
        return kFinishedText;
    }
    const std::optional<std::string> growth = results.describeGrowth(status.standardOutputEnd);
    return std::string(kFinishedText) + "\n\n" + *numbers + (growth ? "\n" + *growth : "");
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

// The tool's own last words usually say why, so they stand under the status, set apart; words
// that do not say what to do get a sentence of advice under them.
std::string withToolWords(const std::string& text, const RunStatus& status) {
    if (status.output.empty()) {
        return text;
    }
    const std::optional<std::string> advice = explainToolWords(status.output);
    return text + "\n\n" + status.output + (advice ? "\n\n" + *advice : "");
}

// The user ended the tool: what it wrote so far stays, unchecked.
std::string stoppedText(const std::vector<ToolFiles>& files) {
    std::string outputs;
    for (const ToolFiles& output : files) {
        outputs += (outputs.empty() ? "" : " and ") + output.output;
    }
    return "Stopped. " + (outputs.empty() ? std::string("The output") : outputs) +
           " may be incomplete.";
}

// Memory running out while the result is checked leaves the run's report standing, with why
// the result went unchecked.
std::optional<CheckOutcome> checkResult(Services& services, const ResultCheck& check) {
    try {
        return check(services);
    } catch (const std::bad_alloc&) {
        return CheckOutcome{true, "not verified: corvinta ran out of memory while checking it"};
    }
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

RunEnd runCommandFlow(Services& services, const std::string& commandLine,
                      const std::vector<ToolFiles>& files, const ResultCheck& check,
                      const RunGuard& guard) {
    if (!previewAllowsRun(services, commandLine, files)) {
        return RunEnd::cancelled;
    }
    if (const std::optional<std::string> refusal = guard ? guard() : std::nullopt) {
        showError(services, *refusal);
        return RunEnd::refused;
    }
    const RunResults results(services, files);  // the outputs as they stand right before the run
    const RunStatus status = services.runCommand(commandLine);
    if (status.stopped) {
        services.messageBox(stoppedText(files), kStoppedCaption, box::Ok);
        return RunEnd::ran;
    }
    std::string failure = describeRunFailure(status);
    // Some tools print their usage for a word they do not know and still end with status 0.
    if (const std::string unwritten = results.unwritten(); failure.empty() && !unwritten.empty()) {
        failure = describeMissingOutput(unwritten, status);
    }
    if (!failure.empty()) {
        showError(services, failure);
        return RunEnd::ran;
    }
    std::string text = finishedText(results, status);
    const std::optional<CheckOutcome> outcome =
        results.known() && check ? checkResult(services, check) : std::nullopt;
    if (outcome && !outcome->holds) {
        showError(services, outcome->text);
        return RunEnd::ran;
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
    return RunEnd::ran;
}

RunEnd runOrRefuse(Services& services, const CommandResult& result, const ToolRules& tool,
                   const ResultCheck& check, const ToolCheck& toolCheck) {
    if (const std::optional<Refusal> reason = result.reason()) {
        services.messageBox(result.text(), kErrorCaption, refusalFlags(*reason));
        return RunEnd::refused;
    }
    const std::optional<std::vector<std::string>> lineWords = services.commandWords(result.text());
    if (!lineWords) {
        showError(services, describeUnreadableNames());
        return RunEnd::refused;
    }
    // Words the tool reads in a way of its own (several flags in one) go to the tool unchecked.
    const std::optional<ToolWords> words = toolWordsOf(lineWords, tool);
    if (words) {
        for (const auto check : {describeOutputOverInput, describeBasicStartProblem}) {
            if (const auto refusal = check(services, *words, tool)) {
                showError(services, *refusal);
                return RunEnd::refused;
            }
        }
    }
    if (const auto refusal = toolCheck ? toolCheck(services) : std::nullopt) {
        showError(services, *refusal);
        return RunEnd::refused;
    }
    const std::vector<ToolFiles> files =
        words ? toolFileSets(*words, tool, opensThrough(services)) : std::vector<ToolFiles>{};
    return runCommandFlow(services, result.text(), files, check,
                          OverwriteRecheck(services, result.text(), tool));
}
