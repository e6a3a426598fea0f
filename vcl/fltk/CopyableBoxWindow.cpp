// Ctrl+C on a message box, whichever of its buttons has the focus.
#include "CopyableBoxWindow.h"

#include <FL/Fl.H>

namespace {
bool isCopyKey() {
    const bool ctrlOnly = (Fl::event_state() & (FL_CTRL | FL_ALT | FL_META)) == FL_CTRL;
    return ctrlOnly && Fl::event_key() == 'c';
}
}  // namespace

int CopyableBoxWindow::handle(int event) {
    if ((event == FL_KEYBOARD || event == FL_SHORTCUT) && isCopyKey()) {
        Fl::copy(copied_.data(), static_cast<int>(copied_.size()), 1);
        return 1;
    }
    return Fl_Window::handle(event);
}
