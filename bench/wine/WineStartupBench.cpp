// Start-up benchmark of the Windows program under wine: starts it and a bare Win32 window in
// turns, and measures for each, from outside, the time from the start of wine to the first
// frame whose client area shows drawn content on the X display; prints medians and the ratio.
// Usage: wine_startup_bench RUNS BARE_EXE PROGRAM_EXE PROGRAM_CAPTION
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

using Clock = std::chrono::steady_clock;
constexpr auto kRunTimeout = std::chrono::seconds(20);
constexpr auto kPollInterval = std::chrono::milliseconds(1);
constexpr auto kPauseBetweenRuns = std::chrono::milliseconds(300);
constexpr const char* kBareCaption = "bare Win32 window";
// The part of a window below its caption and inside its frame, which wine draws itself.
constexpr int kFrameSide = 8, kCaptionBottom = 32;

struct Target {
    std::string name, caption;
    std::vector<std::string> command;
    std::vector<double> firstFrameMs;
};

pid_t start(const std::vector<std::string>& command) {
    std::vector<char*> argv;
    for (const std::string& word : command) {
        argv.push_back(const_cast<char*>(word.c_str()));
    }
    argv.push_back(nullptr);
    pid_t pid = 0;
    if (posix_spawnp(&pid, argv[0], nullptr, nullptr, argv.data(), environ) != 0) {
        throw std::runtime_error("cannot start " + command.front());
    }
    return pid;
}

void stop(pid_t pid) {
    kill(pid, SIGTERM);
    int status = 0;
    waitpid(pid, &status, 0);
}

std::string nameOf(Display* display, Window window) {
    char* name = nullptr;
    std::string text;
    if (XFetchName(display, window, &name) && name) {
        text = name;
        XFree(name);
    }
    return text;
}

// The window with this caption, larger than a pixel, once it is mapped; None at the deadline.
Window waitForWindow(Display* display, const std::string& caption, Clock::time_point deadline) {
    pollfd connection{ConnectionNumber(display), POLLIN, 0};
    while (Clock::now() < deadline) {
        while (XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            XWindowAttributes attributes{};
            if (event.type == MapNotify && nameOf(display, event.xmap.window) == caption &&
                XGetWindowAttributes(display, event.xmap.window, &attributes) &&
                attributes.width > 1) {
                return event.xmap.window;
            }
        }
        poll(&connection, 1, 10);
    }
    return None;
}

// Drawn content: at least two different pixels below the caption.
bool hasDrawnContent(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    const int width = attributes.width - 2 * kFrameSide;
    const int height = attributes.height - kCaptionBottom - kFrameSide;
    XImage* image = width > 0 && height > 0 ? XGetImage(display, window, kFrameSide, kCaptionBottom,
                                                        width, height, AllPlanes, ZPixmap)
                                            : nullptr;
    bool drawn = false;
    for (int y = 0; image && !drawn && y < image->height; ++y) {
        for (int x = 0; !drawn && x < image->width; ++x) {
            drawn = XGetPixel(image, x, y) != XGetPixel(image, 0, 0);
        }
    }
    if (image) {
        XDestroyImage(image);
    }
    return drawn;
}

double runOnce(Display* display, const Target& target) {
    XSync(display, True);  // forgets the events of earlier runs
    const Clock::time_point begun = Clock::now();
    const pid_t pid = start(target.command);
    const Window window = waitForWindow(display, target.caption, begun + kRunTimeout);
    while (window != None && !hasDrawnContent(display, window) &&
           Clock::now() < begun + kRunTimeout) {
        std::this_thread::sleep_for(kPollInterval);
    }
    const double elapsed = std::chrono::duration<double, std::milli>(Clock::now() - begun).count();
    stop(pid);
    std::this_thread::sleep_for(kPauseBetweenRuns);
    if (window == None || Clock::now() >= begun + kRunTimeout) {
        throw std::runtime_error(target.name + " showed no drawn window within 20 s");
    }
    return elapsed;
}

double median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    const std::size_t middle = values.size() / 2;
    return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

void printRow(const Target& target) {
    const auto [low, high] =
        std::minmax_element(target.firstFrameMs.begin(), target.firstFrameMs.end());
    std::printf("%-30s %8.1f %7.1f %7.1f\n", target.name.c_str(), median(target.firstFrameMs), *low,
                *high);
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 5) {
        std::fprintf(stderr, "usage: %s RUNS BARE_EXE PROGRAM_EXE PROGRAM_CAPTION\n", argv[0]);
        return 2;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    const int runs = std::max(1, std::atoi(argv[1]));
    Target program{"corvinta.exe", argv[4], {"wine", argv[3]}, {}};
    Target bare{"bare Win32 window", kBareCaption, {"wine", argv[2], "503", "425"}, {}};
    try {
        runOnce(display, program);  // warms the file cache and wine; not counted
        runOnce(display, bare);
        for (int run = 0; run < runs; ++run) {
            program.firstFrameMs.push_back(runOnce(display, program));
            bare.firstFrameMs.push_back(runOnce(display, bare));
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "%s: %s\n", argv[0], error.what());
        return 1;
    }
    std::printf("Start-up under wine, %d runs each: start of wine to the first drawn frame\n",
                runs);
    std::printf("%-30s %8s %7s %7s\n", "", "median ms", "min", "max");
    printRow(bare);
    printRow(program);
    std::printf("ratio of medians: %.2f\n",
                median(program.firstFrameMs) / median(bare.firstFrameMs));
    XCloseDisplay(display);
    return 0;
}
