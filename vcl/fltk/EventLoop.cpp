// Shows the main window centred and runs the toolkit's loop until it is closed.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "Backend.h"
#include "Native.h"
#include "WindowIdentity.h"

namespace backend {

void showMainWindow(NativeControl* window, const std::string& applicationTitle) {
    auto* fl = window->widget->as_window();
    identifyWindow(fl, applicationTitle);
    fl->position((Fl::w() - fl->w()) / 2, (Fl::h() - fl->h()) / 2);
    fl->show();
}

void runUntilClosed(NativeControl* window) {
    while (window->widget->as_window()->shown()) {
        Fl::wait();
    }
}

}  // namespace backend
