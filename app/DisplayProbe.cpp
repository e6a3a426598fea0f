// Tells `make run` whether an X display can be opened, with the X library the program itself
// uses (a desktop need not have the X utilities installed): status 0 when it can, 1 when not.
#include <X11/Xlib.h>

int main() {
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        return 1;
    }
    XCloseDisplay(display);
    return 0;
}
