// Connects the toolkit to the X display, refusing with an Exception rather than letting the
// toolkit end the process.
#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include "Backend.h"
#include "DropOffer.h"
#include "Exception.h"
#include "Fonts.h"
#include "ToolkitPreferences.h"

namespace {
// The classic button-face grey that the window and its controls are painted in.
constexpr unsigned char kFaceRed = 212, kFaceGreen = 208, kFaceBlue = 200;

// The input method FLTK could not open while it connected, as its warning then says.
bool inputMethodMissing = false;

[[noreturn]] void refuseWithoutDisplay(const char*, ...) {
    throw Exception("Cannot open the X display; corvinta needs a graphical desktop.");
}

void noteMissingInputMethod(const char*, ...) {
    inputMethodMissing = true;
}

// FLTK connects on its first question about the screen, in the user's locale (dead keys and
// compose sequences come from the locale's table), and opens the input method XMODIFIERS names.
// When it cannot connect it calls Fl::fatal, which its documentation allows to throw as long as
// FLTK is not called again; its only warnings while connecting say that no input method opened.
// Both handlers are ours for that one question only.
class ConnectionHandlers {
  public:
    ConnectionHandlers() : fatal_(Fl::fatal), warning_(Fl::warning) {
        Fl::fatal = refuseWithoutDisplay;
        Fl::warning = noteMissingInputMethod;
    }
    ~ConnectionHandlers() {
        Fl::fatal = fatal_;
        Fl::warning = warning_;
    }
    ConnectionHandlers(const ConnectionHandlers&) = delete;
    ConnectionHandlers& operator=(const ConnectionHandlers&) = delete;

  private:
    void (*fatal_)(const char*, ...);
    void (*warning_)(const char*, ...);
};

void connectToolkit() {
    const ConnectionHandlers handlers;
    Fl::screen_count();
}

// XMODIFIERS may name an input method server that is not running. FLTK tries again whenever the
// pointer enters one of its windows; naming the locale's own compose table for that attempt
// keeps dead keys and compose sequences working.
void fallBackToLocaleInputMethod() {
    if (inputMethodMissing) {
        XSetLocaleModifiers("@im=none");
    }
}
}  // namespace

namespace backend {

void openDisplay() {
    if (fl_display) {
        return;
    }
    connectToolkit();
    fallBackToLocaleInputMethod();
    readToolkitOptionsWithoutSaving();
    watchDropOffers();
    Fl::background(kFaceRed, kFaceGreen, kFaceBlue);
    Fl_Tooltip::font(fontFor(kDialogFont));
    Fl_Tooltip::size(fontSizeFor(kDialogFont));
}

bool displayOpen() {
    return fl_display != nullptr;
}

}  // namespace backend
