// Start-up benchmark: starts the programs given in turns and measures for each, from outside the
// process, the time from its start to its first frame with drawn content and its peak resident
// memory; prints the medians, then the first program's figures against each other program's.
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
// Work a program does just after its first frame still counts towards its peak memory.
constexpr auto kSettleTime = std::chrono::milliseconds(500);
constexpr auto kPauseBetweenRuns = std::chrono::milliseconds(100);
constexpr double kKilobytesPerMegabyte = 1024.0;

struct Sample {
    double firstFrameMs = 0;
    double peakMegabytes = 0;
    int width = 0, height = 0;
};

struct Series {
    std::string name;
    std::string program;
    std::vector<double> firstFrameMs, peakMegabytes;
    int width = 0, height = 0;
};

Sample runOnce(FrameWatcher& watcher, const std::string& program) {
    watcher.discardEvents();
    const Clock::time_point start = Clock::now();
    ChildProcess child({program});
    const Window window = watcher.waitForFirstFrame(start + kRunTimeout, program.c_str());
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
    series.width = sample.width;
    series.height = sample.height;
}

// Each round starts with the next program, so that none always follows the same one.
void measure(FrameWatcher& watcher, std::vector<Series>& all, int runs) {
    for (Series& series : all) {
        runOnce(watcher, series.program);  // warms the file cache; not counted
    }
    for (int round = 0; round < runs; ++round) {
        for (std::size_t i = 0; i < all.size(); ++i) {
            Series& series = all[(round + i) % all.size()];
            record(series, runOnce(watcher, series.program));
        }
    }
}

void printReport(const std::vector<Series>& all, int runs) {
    const char* locale = std::getenv("LC_ALL");
    std::printf(
        "Start-up, %d runs each in turns, LC_ALL=%s; medians, and the range of first frames\n",
        runs, locale ? locale : "(unset)");
    std::printf("%-34s %8s %7s %7s %12s %8s\n", "", "frame ms", "min", "max", "peak RSS MB",
                "window");
    for (const Series& series : all) {
        const auto [low, high] =
            std::minmax_element(series.firstFrameMs.begin(), series.firstFrameMs.end());
        std::printf("%-34s %8.1f %7.1f %7.1f %12.1f %4dx%d\n", series.name.c_str(),
                    median(series.firstFrameMs), *low, *high, median(series.peakMegabytes),
                    series.width, series.height);
    }
    const Series& first = all.front();
    for (std::size_t i = 1; i < all.size(); ++i) {
        std::printf("%s against %s: first frame %.2f times, peak RSS %.2f times\n",
                    first.name.c_str(), all[i].name.c_str(),
                    median(first.firstFrameMs) / median(all[i].firstFrameMs),
                    median(first.peakMegabytes) / median(all[i].peakMegabytes));
    }
}

Series seriesFrom(const std::string& argument) {
    const std::size_t equals = argument.find('=');
    if (equals == std::string::npos) {
        throw std::invalid_argument("expected NAME=PROGRAM, got " + argument);
    }
    return {argument.substr(0, equals), argument.substr(equals + 1), {}, {}};
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: %s RUNS NAME=PROGRAM...\n", argv[0]);
        return 2;
    }
    try {
        const int runs = std::max(1, std::atoi(argv[1]));
        std::vector<Series> all;
        for (int i = 2; i < argc; ++i) {
            all.push_back(seriesFrom(argv[i]));
        }
        FrameWatcher watcher;
        measure(watcher, all, runs);
        printReport(all, runs);
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    return 0;
}
