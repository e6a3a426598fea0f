// Start-up profile: starts a program again and again with the marking library preloaded, waits
// for its first drawn frame as the benchmark does, and prints for every marked call the median
// time it was first entered and the median time spent in it before the frame, in the order the
// calls first happen; what no marked call covers is the program's and the toolkit's own work.
#include <unistd.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <map>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "ChildProcess.h"
#include "FrameWatcher.h"
#include "Median.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTimeout = std::chrono::seconds(10);
constexpr auto kPauseBetweenRuns = std::chrono::milliseconds(100);

struct CallTimes {
    double firstBegan = 0, total = 0;
    int calls = 0;
};

// One start: the frame's time and, per marked call, what happened before the frame.
struct Run {
    double frameMs = 0, markedMs = 0;
    std::map<std::string, CallTimes> calls;
};

long long monotonicNanoseconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return now.tv_sec * 1000000000LL + now.tv_nsec;
}

// The time covered by at least one of the intervals; calls nest (the font configuration is read
// inside the first font match), so their times cannot simply be added.
double coveredTime(std::vector<std::pair<double, double>> intervals) {
    std::sort(intervals.begin(), intervals.end());
    double covered = 0, reached = 0;
    for (const auto& [began, ended] : intervals) {
        const double from = std::max(began, reached);
        if (ended > from) {
            covered += ended - from;
            reached = ended;
        }
    }
    return covered;
}

void readMarks(const std::string& path, Run& run) {
    std::ifstream marks(path);
    std::vector<std::pair<double, double>> intervals;
    std::string name;
    double began = 0, ended = 0;
    while (marks >> name >> began >> ended) {
        if (began > run.frameMs) {
            continue;
        }
        ended = std::min(ended, run.frameMs);
        CallTimes& times = run.calls[name];
        if (times.calls++ == 0) {
            times.firstBegan = began;
        }
        times.total += ended - began;
        intervals.emplace_back(began, ended);
    }
    run.markedMs = coveredTime(intervals);
}

Run profileOnce(FrameWatcher& watcher, const std::vector<std::string>& command,
                const std::string& marksPath) {
    std::ofstream(marksPath, std::ios::trunc).close();
    watcher.discardEvents();
    const long long startNs = monotonicNanoseconds();
    setenv("STARTUP_MARKS_T0_NS", std::to_string(startNs).c_str(), 1);
    const Clock::time_point start = Clock::now();
    ChildProcess child(command);
    watcher.waitForFirstFrame(start + kRunTimeout, command.front().c_str());
    Run run;
    run.frameMs = static_cast<double>(monotonicNanoseconds() - startNs) / 1e6;
    child.stopAndReadPeakKilobytes();
    readMarks(marksPath, run);
    std::this_thread::sleep_for(kPauseBetweenRuns);
    return run;
}

struct Row {
    std::string name;
    double firstBegan, total, calls;
};

std::vector<Row> medianRows(const std::vector<Run>& runs) {
    std::map<std::string, std::vector<CallTimes>> byName;
    for (const Run& run : runs) {
        for (const auto& [name, times] : run.calls) {
            byName[name].push_back(times);
        }
    }
    std::vector<Row> rows;
    for (const auto& [name, samples] : byName) {
        std::vector<double> began, total, calls;
        for (const CallTimes& times : samples) {
            began.push_back(times.firstBegan);
            total.push_back(times.total);
            calls.push_back(times.calls);
        }
        rows.push_back({name, median(began), median(total), median(calls)});
    }
    std::sort(rows.begin(), rows.end(),
              [](const Row& a, const Row& b) { return a.firstBegan < b.firstBegan; });
    return rows;
}

void printProfile(const std::vector<Run>& runs) {
    const char* locale = std::getenv("LC_ALL");
    std::printf("Start-up profile, %zu runs, LC_ALL=%s; medians, ms from the program's start\n",
                runs.size(), locale ? locale : "(unset)");
    std::printf("%-24s %9s %9s %6s\n", "marked call", "first at", "time in", "calls");
    for (const Row& row : medianRows(runs)) {
        std::printf("%-24s %9.2f %9.2f %6.0f\n", row.name.c_str(), row.firstBegan, row.total,
                    row.calls);
    }
    std::vector<double> frames, outside;
    for (const Run& run : runs) {
        frames.push_back(run.frameMs);
        outside.push_back(run.frameMs - run.markedMs);
    }
    std::printf("%-24s %9.2f\n", "first frame on screen", median(frames));
    std::printf("outside every marked call (the loading before libraries-loaded included): %.2f\n",
                median(outside));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS MARKS_LIBRARY PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    char marksPath[] = "/tmp/startup-marks-XXXXXX";
    const int marksFile = mkstemp(marksPath);
    if (marksFile < 0) {
        std::perror("mkstemp");
        return 1;
    }
    close(marksFile);
    int status = 0;
    try {
        const int count = std::max(1, std::atoi(argv[1]));
        const std::vector<std::string> command(argv + 3, argv + argc);
        setenv("STARTUP_MARKS_FILE", marksPath, 1);
        setenv("LD_PRELOAD", argv[2], 1);
        FrameWatcher watcher;
        profileOnce(watcher, command, marksPath);  // warms the file cache; not counted
        std::vector<Run> runs;
        for (int run = 0; run < count; ++run) {
            runs.push_back(profileOnce(watcher, command, marksPath));
        }
        printProfile(runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        status = 1;
    }
    unlink(marksPath);
    return status;
}
