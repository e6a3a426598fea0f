// Connects to the X display, refusing with an Exception rather than letting the toolkit exit.
#include <FL/Fl.H>
#include <FL/Fl_Tooltip.H>
#include <FL/x.H>

#include "Backend.h"
#include "DropOffer.h"
#include "Exception.h"
#include "FontConfiguration.h"
#include "Fonts.h"
#include "InputMethod.h"

namespace {
// The classic button-face grey that the window and its controls are painted in.
constexpr unsigned char kFaceRed = 212, kFaceGreen = 208, kFaceBlue = 200;
}  // namespace

namespace backend {

void openDisplay() {
    if (fl_display) {
        return;
    }
    Display* display = XOpenDisplay(nullptr);
    if (!display) {
        throw Exception("Cannot open the X display; corvinta needs a graphical desktop.");
    }
    startWithWindowFontsOnly();
    connectToolkit(display);
    watchDropOffers();
    Fl::background(kFaceRed, kFaceGreen, kFaceBlue);
    Fl_Tooltip::font(fontFor(kDialogFont));
    Fl_Tooltip::size(fontSizeFor(kDialogFont));
}

bool displayOpen() {
    return fl_display != nullptr;
}

}  // namespace backend
