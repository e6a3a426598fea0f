// The first frame is drawn once the server has shown the window (its first Expose has come in);
// checks run before the loop draws, so the frame is drawn here first and the work follows.
#include "FirstFrame.h"

// The per-window record that says whether the first Expose has come in is an FLTK internal.
#define FL_INTERNALS 1
#include <FL/Fl.H>
#include <FL/Fl_Window.H>
#include <FL/x.H>

#include <utility>
#include <vector>

namespace {

std::vector<void (*)()>& heldBack() {
    static std::vector<void (*)()> work;
    return work;
}

bool firstWindowExposed() {
    const Fl_Window* window = Fl::first_window();
    const Fl_X* native = window ? Fl_X::i(window) : nullptr;
    return native && !native->wait_for_expose;
}

void runOnceDrawn(void*) {
    if (!firstWindowExposed()) {
        return;
    }
    Fl::remove_check(runOnceDrawn);
    Fl::flush();
    XSync(fl_display, False);  // the server has put the frame on the screen before the work starts
    const std::vector<void (*)()> work = std::move(heldBack());
    heldBack().clear();
    for (void (*piece)() : work) {
        piece();
    }
}

}  // namespace

void afterFirstFrame(void (*work)()) {
    if (heldBack().empty()) {
        Fl::add_check(runOnceDrawn);
    }
    heldBack().push_back(work);
}
