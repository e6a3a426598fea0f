// A scripted stand-in for the platform services: records every call in a readable log and
// answers from queues that a test fills beforehand.
#pragma once

#include <deque>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "Services.h"
#include "ShellQuote.h"

class ScriptedServices : public Services {
  public:
    // Answers for the next calls, taken front first; an empty queue gives the plain answer
    // (a run that succeeded, a box closed with OK, a cancelled chooser).
    std::deque<RunStatus> runResults;
    std::deque<int> boxAnswers;
    std::deque<int> previewAnswers;
    std::deque<RunStatus> askResults;  // a tool not asked before answers as one not started
    std::deque<std::optional<std::string>> chooserAnswers;  // nullopt: cancelled

    std::set<std::string> existingFiles;
    std::string program = "/opt/corvinta/corvinta";
    std::string separators = "/";
    std::function<std::string(const std::string&)> quote = quoteForPosixShell;
    Interpreter interpreterRules = Interpreter::posixShell;

    // One line per call, e.g. "preview[x]: exo.bat -oout.prg a.prg", "run: ...",
    // "box[ok/0]: finished" (caption and flags in brackets), "end: 0".
    std::vector<std::string> log;
    std::optional<int> endedWith;
    // What happens while the preview is shown (files changed behind corvinta's back).
    std::function<void()> duringPreview = [] {};
    unsigned previewFlags = 0;  // the buttons of the last preview
    // Runs the commands for real instead, when a test sets it (the window's own run of a tool).
    std::function<RunStatus(const std::string&)> runner;

    // Windows separators and cmd.exe quoting, for code that must work for both builds.
    ScriptedServices& useWindowsConventions() {
        separators = "\\/";
        quote = quoteForWindowsCmd;
        interpreterRules = Interpreter::windowsCmd;
        return *this;
    }

    // The log lines that start with the prefix, e.g. "run:" for every command that ran.
    std::vector<std::string> entriesStartingWith(std::string_view prefix) const {
        std::vector<std::string> found;
        for (const std::string& entry : log) {
            if (entry.starts_with(prefix)) {
                found.push_back(entry);
            }
        }
        return found;
    }

    // The whole log, one call per line, for failure messages.
    std::string logText() const {
        std::string text;
        for (const std::string& entry : log) {
            text += entry + "\n";
        }
        return text;
    }

    int messageBox(const std::string& text, const std::string& caption, unsigned flags) override {
        log.push_back("box[" + caption + "/" + std::to_string(flags) + "]: " + text);
        return takeFront(boxAnswers, box::IdOk);
    }
    int ownerlessBox(const std::string& text, const std::string& caption, unsigned flags) override {
        log.push_back("preview[" + caption + "]: " + text);
        duringPreview();
        previewFlags = flags;
        return takeFront(previewAnswers, box::IdOk);
    }
    RunStatus runCommand(const std::string& commandLine) override {
        log.push_back("run: " + commandLine);
        return runner ? runner(commandLine) : takeFront(runResults, RunStatus{});
    }
    RunStatus askTool(const std::string& commandLine) override {
        log.push_back("ask: " + commandLine);
        return takeFront(askResults, RunStatus::notStarted());
    }
    void openDocument(const std::string& path) override { log.push_back("open: " + path); }
    bool fileExists(const std::string& path) override {
        const bool exists = existingFiles.contains(path);
        log.push_back(std::string(exists ? "exists[yes]: " : "exists[no]: ") + path);
        return exists;
    }
    std::string programPath() override {
        log.push_back("programPath: " + program);
        return program;
    }
    std::string_view pathSeparators() const override { return separators; }
    std::string quoteForInterpreter(const std::string& name) const override { return quote(name); }
    Interpreter interpreter() const override { return interpreterRules; }
    bool chooseFile(std::string& chosen) override {
        const std::optional<std::string> answer = takeFront(chooserAnswers, std::nullopt);
        log.push_back("choose: " + answer.value_or("cancelled"));
        if (answer) {
            chosen = *answer;
        }
        return answer.has_value();
    }
    void endProcess(int status) override {
        log.push_back("end: " + std::to_string(status));
        endedWith = status;
    }
    void showMemoryPicture(const MemoryPicture& picture) override {
        log.push_back("picture: " + picture.title);
    }

  private:
    template <typename T, typename Fallback>
    static T takeFront(std::deque<T>& queue, Fallback fallback) {
        if (queue.empty()) {
            return T(fallback);
        }
        T front = std::move(queue.front());
        queue.pop_front();
        return front;
    }
};
