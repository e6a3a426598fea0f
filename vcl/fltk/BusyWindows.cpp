// Input held back during a run through a hook in front of the toolkit's event dispatch, and the
// busy pointer on every window.
#include "Backend.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <functional>
#include <utility>

#include "Native.h"

namespace {

Fl_Event_Dispatch dispatchBeforeRun = nullptr;
NativeControl* stopButton = nullptr;
std::function<void()> stopAsked;

bool isUserInput(int event) {
    switch (event) {
        case FL_PUSH:
        case FL_RELEASE:
        case FL_DRAG:
        case FL_MOVE:
        case FL_ENTER:
        case FL_MOUSEWHEEL:
        case FL_KEYDOWN:
        case FL_KEYUP:
        case FL_SHORTCUT:
        case FL_PASTE:
        case FL_DND_ENTER:
        case FL_DND_DRAG:
        case FL_DND_RELEASE:
            return true;
        default:
            return false;
    }
}

// A request to close a window goes on to the window, whose form asks the run's rule. Input
// reaches only a box that the run itself shows (the question whether to stop the tool), which is
// modal: the toolkit then keeps it from the other windows.
bool asksToStop(int event, Fl_Window* window) {
    if (event == FL_KEYDOWN && Fl::event_key() == FL_Escape) {
        return true;
    }
    const Fl_Widget* button = stopButton ? stopButton->widget : nullptr;
    return event == FL_RELEASE && Fl::event_button() == FL_LEFT_MOUSE && button &&
           button->visible_r() && button->window() == window && Fl::event_inside(button);
}

int dispatchWhileBusy(int event, Fl_Window* window) {
    if (isUserInput(event) && !Fl::modal()) {
        if (stopAsked && window && asksToStop(event, window)) {
            stopAsked();
        }
        return 1;
    }
    return dispatchBeforeRun ? dispatchBeforeRun(event, window) : Fl::handle_(event, window);
}

void showPointer(Fl_Cursor cursor) {
    for (Fl_Window* window = Fl::first_window(); window; window = Fl::next_window(window)) {
        window->cursor(cursor);
    }
}

}  // namespace

namespace backend {

void holdBackInput(bool held) {
    if (held) {
        dispatchBeforeRun = Fl::event_dispatch();
        Fl::event_dispatch(dispatchWhileBusy);
    } else {
        Fl::event_dispatch(dispatchBeforeRun);
    }
}

void passStopRequests(NativeControl* button, std::function<void()> handler) {
    stopButton = button;
    stopAsked = std::move(handler);
}

void showBusyPointer(bool busy) {
    showPointer(busy ? FL_CURSOR_WAIT : FL_CURSOR_DEFAULT);
    Fl::flush();  // take the closed preview off the screen before the run begins
}

}  // namespace backend
