// Watches the X display from outside the programs under test: which top-level window appears,
// and when its first frame with drawn content reaches the screen.
#pragma once

#include <X11/Xlib.h>
#include <X11/extensions/XShm.h>
#include <sys/shm.h>

#include <chrono>

class FrameWatcher {
  public:
    // Connects to $DISPLAY and stays connected, so the server never resets between runs. The
    // root is painted one flat colour, so a window that has drawn nothing yet looks uniform.
    FrameWatcher();
    ~FrameWatcher();
    FrameWatcher(const FrameWatcher&) = delete;
    FrameWatcher& operator=(const FrameWatcher&) = delete;

    // Forgets the events of earlier runs.
    void discardEvents();
    // The next top-level window mapped before the deadline; None when none was.
    Window waitForMappedWindow(std::chrono::steady_clock::time_point deadline);
    // Polls the window's middle band until it is not all one colour; false at the deadline.
    bool waitForDrawnContent(Window window, std::chrono::steady_clock::time_point deadline);
    // The next top-level window mapped and drawn before the deadline; throws when none was,
    // naming the program.
    Window waitForFirstFrame(std::chrono::steady_clock::time_point deadline, const char* program);
    // The window's size in pixels.
    void size(Window window, int& width, int& height);

  private:
    bool hasDrawnContent(Window window, int bandTop);
    bool prepareImage(int width, int height);
    void releaseImage();

    Display* display_ = nullptr;
    XImage* image_ = nullptr;
    XShmSegmentInfo segment_{};
};
