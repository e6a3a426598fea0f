// FLTK opens its input method only while it connects to the display (and again when the pointer
// enters a window without one). Connecting under an input method name that no server registers
// makes that first opening fail at once; connecting again after the first frame, with the
// user's modifiers, opens the real one.
#include "InputMethod.h"

// The hidden message window is an FLTK internal.
#define FL_INTERNALS 1
#include <FL/Fl.H>
#include <FL/x.H>
#include <X11/Xatom.h>

#include <clocale>

#include "FirstFrame.h"
#include "ToolkitAtoms.h"

// FLTK's input context: exported by the library on X11 but declared in none of its headers.
extern XIC fl_xim_ic;

namespace {

// Names an input method server that does not exist: the opening fails without reading anything.
constexpr const char* kNoInputMethodYet = "@im=corvinta-after-first-frame";
// The user's choice, read from XMODIFIERS.
constexpr const char* kUsersInputMethod = "";
// The locale's own compose table, for when the server that XMODIFIERS names is not running.
constexpr const char* kLocalInputMethod = "@im=none";

// FLTK warns once when its input method cannot be opened; here that is on purpose.
void ignoreWarning(const char*, ...) {}

bool ownsSelection(Window window) {
    const Atom clipboard = XInternAtom(fl_display, "CLIPBOARD", False);
    return XGetSelectionOwner(fl_display, XA_PRIMARY) == window ||
           XGetSelectionOwner(fl_display, clipboard) == window;
}

// Connecting again runs FLTK's input method set-up; it also makes a new hidden message window
// and a new visual record, so the old ones are released (the window unless it holds a selection).
void reconnectWith(const char* modifiers) {
    XSetLocaleModifiers(modifiers);
    XVisualInfo* oldVisual = fl_visual;
    const Window oldMessageWindow = fl_message_window;
    fl_open_display(fl_display);
    XFree(oldVisual);
    if (!ownsSelection(oldMessageWindow)) {
        XDestroyWindow(fl_display, oldMessageWindow);
    }
}

void openInputMethod() {
    reconnectWith(kUsersInputMethod);
    if (!fl_xim_ic) {
        reconnectWith(kLocalInputMethod);
    }
    if (fl_xim_ic) {
        Fl::enable_im();  // binds it to the window, which may already hold the keyboard focus
    }
}

}  // namespace

void connectToolkit(Display* display) {
    // Dead keys and compose sequences come from the locale's table, so the locale must be the
    // user's; the numeric and other categories stay "C".
    std::setlocale(LC_CTYPE, "");
    if (!XSupportsLocale()) {
        std::setlocale(LC_CTYPE, "C");
    }
    XSetLocaleModifiers(kNoInputMethodYet);
    internToolkitAtoms(display);
    auto* const warning = Fl::warning;
    Fl::warning = ignoreWarning;
    fl_open_display(display);
    Fl::warning = warning;
    afterFirstFrame(openInputMethod);
}
