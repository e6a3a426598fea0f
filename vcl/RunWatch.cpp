// Tells the window's watcher about the run in progress.
#include "RunWatch.h"

#include <utility>

namespace {
RunWatcher watcher;
}  // namespace

RunWatcher watchRunsWith(RunWatcher replacement) {
    return std::exchange(watcher, std::move(replacement));
}

WatchedRun::WatchedRun() {
    if (watcher.started) {
        watcher.started();
    }
}

WatchedRun::~WatchedRun() {
    if (watcher.ended) {
        watcher.ended();
    }
}

void WatchedRun::offer(const std::string& line) {
    const Clock::time_point now = Clock::now();
    const ToolProgress progress{
        line,
        static_cast<long>(std::chrono::duration_cast<std::chrono::seconds>(now - start_).count())};
    const bool worthShowing = !line.empty() || progress.seconds > 0;
    if (!watcher.progress || !worthShowing || progress == shown_ ||
        now - lastShown_ < kProgressEvery) {
        return;
    }
    shown_ = progress;
    lastShown_ = now;
    watcher.progress(progress);
}
