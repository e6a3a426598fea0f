// What the window shows of a run while it goes: that it started, the tool's latest line and the
// seconds elapsed, and that it ended, told to a watcher that the window gives.
#pragma once

#include <chrono>
#include <functional>
#include <string>

#include "ProgressNote.h"

struct RunWatcher {
    std::function<void()> started;                      // the tool has been started
    std::function<void(const ToolProgress&)> progress;  // a few times a second at most
    std::function<void()> ended;                        // however the run ended
};

// The watcher of the runs that follow; returns the one it replaces.
RunWatcher watchRunsWith(RunWatcher watcher);

// One run as the watcher sees it, from its construction to its end.
class WatchedRun {
  public:
    WatchedRun();
    ~WatchedRun();
    WatchedRun(const WatchedRun&) = delete;
    WatchedRun& operator=(const WatchedRun&) = delete;

    // The tool's latest whole line now: shown when it or the second has changed, and not more
    // often than every kProgressEvery, so that a flood of lines stays readable.
    void offer(const std::string& line);

    static constexpr std::chrono::milliseconds kProgressEvery{250};

  private:
    using Clock = std::chrono::steady_clock;
    Clock::time_point start_ = Clock::now();
    Clock::time_point lastShown_{};
    ToolProgress shown_;
};
