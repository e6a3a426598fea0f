// Writes a window's text property through Xlib, the one place the backend does so.
#include "WindowText.h"

#include <FL/x.H>

void publishWindowText(Fl_Window& window, const char* name, const std::string& text) {
    const Atom property = XInternAtom(fl_display, name, False);
    const Atom utf8 = XInternAtom(fl_display, "UTF8_STRING", False);
    XChangeProperty(fl_display, fl_xid(&window), property, utf8, 8, PropModeReplace,
                    reinterpret_cast<const unsigned char*>(text.data()),
                    static_cast<int>(text.size()));
}
