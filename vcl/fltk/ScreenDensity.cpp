// The screen's density as the desktop sets it, in the Xft.dpi resource (96 when it is absent),
// not the screen's size in millimetres, which Xvfb for one reports as 95.9 dpi.
#include <FL/Fl.H>
#include <FL/x.H>

#include <cstdlib>

#include "Scale.h"

namespace {
double readScale() {
    const char* dpi = fl_display ? XGetDefault(fl_display, "Xft", "dpi") : nullptr;
    return scaleForDensity(dpi ? std::atof(dpi) : 0.0);
}
}  // namespace

double screenScale() {
    static const double scale = readScale();
    return scale;
}
