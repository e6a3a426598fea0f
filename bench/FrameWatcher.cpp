// Sees windows appear through the root's substructure events and reads their pixels through
// shared memory, which costs the server one copy instead of a trip over the socket.
#include "FrameWatcher.h"

#include <X11/Xutil.h>
#include <poll.h>
#include <sys/ipc.h>

#include <algorithm>
#include <cstdint>
#include <cstring>
#include <stdexcept>
#include <string>
#include <thread>

namespace {

constexpr auto kPollInterval = std::chrono::microseconds(250);
// Only the middle band of the window is read, so that polling costs the server (which the
// program under test needs) little: an eighth of the height, the full width.
constexpr int kBandFraction = 8;
constexpr unsigned long kFlatRoot = 0x204060;
constexpr int kPixelBits = 32;

// A window that disappears while it is read is the program's business, not a reason to stop.
int ignoreErrors(Display*, XErrorEvent*) {
    return 0;
}

int millisecondsUntil(std::chrono::steady_clock::time_point deadline) {
    const auto left = deadline - std::chrono::steady_clock::now();
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(left).count());
}

}  // namespace

FrameWatcher::FrameWatcher() : display_(XOpenDisplay(nullptr)) {
    if (!display_ || !XShmQueryExtension(display_)) {
        throw std::runtime_error("an X display with the MIT-SHM extension is needed");
    }
    XSetErrorHandler(ignoreErrors);
    const Window root = DefaultRootWindow(display_);
    XSetWindowBackground(display_, root, kFlatRoot);
    XClearWindow(display_, root);
    XSelectInput(display_, root, SubstructureNotifyMask);
    XSync(display_, False);
}

FrameWatcher::~FrameWatcher() {
    releaseImage();
    XCloseDisplay(display_);
}

void FrameWatcher::discardEvents() {
    XSync(display_, True);
}

Window FrameWatcher::waitForMappedWindow(std::chrono::steady_clock::time_point deadline) {
    pollfd connection{ConnectionNumber(display_), POLLIN, 0};
    for (;;) {
        while (XPending(display_)) {
            XEvent event;
            XNextEvent(display_, &event);
            if (event.type == MapNotify && !event.xmap.override_redirect) {
                return event.xmap.window;
            }
        }
        const int left = millisecondsUntil(deadline);
        if (left <= 0 || poll(&connection, 1, left) <= 0) {
            return None;
        }
    }
}

Window FrameWatcher::waitForFirstFrame(std::chrono::steady_clock::time_point deadline,
                                       const char* program) {
    const Window window = waitForMappedWindow(deadline);
    if (window == None || !waitForDrawnContent(window, deadline)) {
        throw std::runtime_error(std::string(program) + " showed no drawn window within 10 s");
    }
    return window;
}

bool FrameWatcher::waitForDrawnContent(Window window,
                                       std::chrono::steady_clock::time_point deadline) {
    int width = 0, height = 0;
    size(window, width, height);
    if (!prepareImage(width, std::max(1, height / kBandFraction))) {
        return false;
    }
    const int bandTop = (height - image_->height) / 2;
    while (std::chrono::steady_clock::now() < deadline) {
        if (hasDrawnContent(window, bandTop)) {
            return true;
        }
        std::this_thread::sleep_for(kPollInterval);
    }
    return false;
}

void FrameWatcher::size(Window window, int& width, int& height) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display_, window, &attributes);
    width = attributes.width;
    height = attributes.height;
}

// Drawn content: at least two different pixels in the window's middle band.
bool FrameWatcher::hasDrawnContent(Window window, int bandTop) {
    if (!XShmGetImage(display_, window, image_, 0, bandTop, AllPlanes)) {
        return false;
    }
    const auto* first = reinterpret_cast<const std::uint32_t*>(image_->data);
    for (int y = 0; y < image_->height; ++y) {
        const auto* row =
            reinterpret_cast<const std::uint32_t*>(image_->data + y * image_->bytes_per_line);
        for (int x = 0; x < image_->width; ++x) {
            if ((row[x] & 0xffffff) != (first[0] & 0xffffff)) {
                return true;
            }
        }
    }
    return false;
}

bool FrameWatcher::prepareImage(int width, int height) {
    if (image_ && image_->width == width && image_->height == height) {
        return true;
    }
    releaseImage();
    const int screen = DefaultScreen(display_);
    image_ =
        XShmCreateImage(display_, DefaultVisual(display_, screen), DefaultDepth(display_, screen),
                        ZPixmap, nullptr, &segment_, width, height);
    if (!image_ || image_->bits_per_pixel != kPixelBits) {
        return false;
    }
    segment_.shmid = shmget(IPC_PRIVATE, image_->bytes_per_line * height, IPC_CREAT | 0600);
    segment_.shmaddr = image_->data = static_cast<char*>(shmat(segment_.shmid, nullptr, 0));
    segment_.readOnly = False;
    XShmAttach(display_, &segment_);
    shmctl(segment_.shmid, IPC_RMID, nullptr);  // freed once both sides have detached
    return true;
}

void FrameWatcher::releaseImage() {
    if (!image_) {
        return;
    }
    XShmDetach(display_, &segment_);
    XSync(display_, False);
    shmdt(segment_.shmaddr);
    image_->data = nullptr;
    XDestroyImage(image_);
    image_ = nullptr;
}
