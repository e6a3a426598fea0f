// Start-up benchmark: starts a program and a bare Xlib window of the same size in turns, and
// measures for each, from outside the process, the time from start to the first frame with
// drawn content and the peak resident memory; prints medians and the ratio of the two.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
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
// Work a program defers until after its first frame still counts towards its peak memory.
constexpr auto kSettleTime = std::chrono::milliseconds(500);
constexpr auto kPauseBetweenRuns = std::chrono::milliseconds(100);
constexpr double kTargetRatio = 4.0;
constexpr double kTargetMegabytes = 10.0;
constexpr double kKilobytesPerMegabyte = 1024.0;

struct Sample {
    double firstFrameMs = 0;
    double peakMegabytes = 0;
    int width = 0, height = 0;
};

struct Series {
    std::string name;
    std::vector<std::string> command;
    std::vector<double> firstFrameMs, peakMegabytes;
};

Sample runOnce(FrameWatcher& watcher, const std::vector<std::string>& command) {
    watcher.discardEvents();
    const Clock::time_point start = Clock::now();
    ChildProcess child(command);
    const Window window = watcher.waitForFirstFrame(start + kRunTimeout, command.front().c_str());
    Sample sample;
    sample.firstFrameMs = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    watcher.size(window, sample.width, sample.height);
    std::this_thread::sleep_for(kSettleTime);
    sample.peakMegabytes = child.stopAndReadPeakKilobytes() / kKilobytesPerMegabyte;
    std::this_thread::sleep_for(kPauseBetweenRuns);
    return sample;
}

void record(Series& series, const Sample& sample) {
    series.firstFrameMs.push_back(sample.firstFrameMs);
    series.peakMegabytes.push_back(sample.peakMegabytes);
}

void printRow(const Series& series) {
    const auto [low, high] =
        std::minmax_element(series.firstFrameMs.begin(), series.firstFrameMs.end());
    std::printf("%-22s %8.1f %7.1f %7.1f %12.1f\n", series.name.c_str(),
                median(series.firstFrameMs), *low, *high, median(series.peakMegabytes));
}

void printReport(const Series& bare, const Series& program, int runs, const Sample& size) {
    const char* locale = std::getenv("LC_ALL");
    std::printf("Start-up, %d runs each, window %dx%d, LC_ALL=%s\n", runs, size.width, size.height,
                locale ? locale : "(unset)");
    std::printf("%-22s %8s %7s %7s %12s\n", "", "frame ms", "min", "max", "peak RSS MB");
    printRow(bare);
    printRow(program);
    const double ratio = median(program.firstFrameMs) / median(bare.firstFrameMs);
    const double megabytes = median(program.peakMegabytes);
    std::printf("ratio of first frames: %.1f (target: at most %.0f) %s\n", ratio, kTargetRatio,
                ratio <= kTargetRatio ? "met" : "NOT met");
    std::printf("peak RSS: %.1f MB (target: under %.0f MB) %s\n", megabytes, kTargetMegabytes,
                megabytes < kTargetMegabytes ? "met" : "NOT met");
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s RUNS BARE_WINDOW PROGRAM [ARGUMENT...]\n", argv[0]);
        return 2;
    }
    try {
        const int runs = std::max(1, std::atoi(argv[1]));
        FrameWatcher watcher;
        Series program{"corvinta", {argv + 3, argv + argc}, {}, {}};
        // The first start learns the window's size and warms the file cache; it is not counted.
        const Sample size = runOnce(watcher, program.command);
        Series bare{"bare Xlib window",
                    {argv[2], std::to_string(size.width), std::to_string(size.height)},
                    {},
                    {}};
        runOnce(watcher, bare.command);
        for (int run = 0; run < runs; ++run) {
            record(program, runOnce(watcher, program.command));
            record(bare, runOnce(watcher, bare.command));
        }
        printReport(bare, program, runs, size);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
