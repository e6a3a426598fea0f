// A form shown as a dialog over another: modal, centred on its owner, closed by its own buttons.
#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include "Backend.h"
#include "Native.h"

namespace backend {

void showDialog(NativeControl* dialog, NativeControl* owner) {
    Fl_Window* window = dialog->widget->as_window();
    const Fl_Window* over = owner->widget->as_window();
    window->position(over->x() + (over->w() - window->w()) / 2,
                     over->y() + (over->h() - window->h()) / 2);
    window->set_modal();
    window->show();
    while (window->shown()) {
        Fl::wait();
    }
}

void hideWindow(NativeControl* window) {
    window->widget->hide();
}

}  // namespace backend
