// Holds back input during a run through a hook in front of the toolkit's event dispatch.
#include "BusyWindows.h"

#include <FL/Fl.H>
#include <FL/Fl_Window.H>

#include <memory>

namespace {

Fl_Event_Dispatch dispatchBeforeRun = nullptr;
std::unique_ptr<Fl_Widget_Tracker> closeRequested;  // the window whose close waits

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

int dispatchWhileBusy(int event, Fl_Window* window) {
    if (event == FL_CLOSE && window) {
        closeRequested = std::make_unique<Fl_Widget_Tracker>(window);
        return 1;
    }
    if (isUserInput(event)) {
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

BusyWindows::BusyWindows() {
    dispatchBeforeRun = Fl::event_dispatch();
    Fl::event_dispatch(dispatchWhileBusy);
    showPointer(FL_CURSOR_WAIT);
}

BusyWindows::~BusyWindows() {
    Fl::event_dispatch(dispatchBeforeRun);
    showPointer(FL_CURSOR_DEFAULT);
}

void honourDeferredClose() {
    const std::unique_ptr<Fl_Widget_Tracker> request = std::move(closeRequested);
    if (request && !request->deleted()) {
        request->widget()->do_callback();
    }
}
