// The floor for the start-up benchmark: a plain Xlib window of a given size that draws a few
// shapes and a line of text when exposed, with no toolkit, no fonts of its own and no locale.
#include <X11/Xlib.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

constexpr unsigned long kFaceGrey = 0xd4d0c8;
constexpr unsigned long kDarkGrey = 0x808080;
constexpr const char* kText = "bare Xlib window";

void drawContent(Display* display, Window window, GC gc, int width, int height) {
    XSetForeground(display, gc, kDarkGrey);
    XDrawRectangle(display, window, gc, 8, 8, width - 17, height - 17);
    XFillRectangle(display, window, gc, 16, 16, width / 3, 20);
    XSetForeground(display, gc, BlackPixel(display, DefaultScreen(display)));
    XDrawString(display, window, gc, 16, 60, kText, static_cast<int>(std::strlen(kText)));
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fprintf(stderr, "usage: %s WIDTH HEIGHT\n", argv[0]);
        return 2;
    }
    const int width = std::atoi(argv[1]), height = std::atoi(argv[2]);
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "%s: cannot open the display\n", argv[0]);
        return 1;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, width,
                                              height, 0, 0, kFaceGrey);
    XSelectInput(display, window, ExposureMask);
    XMapWindow(display, window);
    const GC gc = XCreateGC(display, window, 0, nullptr);
    for (XEvent event;;) {
        XNextEvent(display, &event);
        if (event.type == Expose && event.xexpose.count == 0) {
            drawContent(display, window, gc, width, height);
            XFlush(display);
        }
    }
}
