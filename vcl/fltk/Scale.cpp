// Reads the desktop's Xft.dpi once; a density within a few percent of 96 counts as 96.
#include "Scale.h"

#include <FL/Fl.H>
#include <FL/x.H>

#include <cmath>
#include <cstdlib>

namespace {
constexpr double kDesignDpi = 96.0;
constexpr double kTolerance = 0.05;

double readScale() {
    const char* dpi = fl_display ? XGetDefault(fl_display, "Xft", "dpi") : nullptr;
    const double value = dpi ? std::atof(dpi) : 0.0;
    if (value <= 0.0 || std::abs(value / kDesignDpi - 1.0) <= kTolerance) {
        return 1.0;
    }
    return value / kDesignDpi;
}
}  // namespace

double screenScale() {
    static const double scale = readScale();
    return scale;
}

int scaled(int designPixels) {
    return static_cast<int>(std::lround(designPixels * screenScale()));
}

int scaledFont(double designPixels) {
    // Ten elevenths of 11 come out a hair below 10 in floating point; the tolerance keeps 10.
    return static_cast<int>(std::floor(designPixels * screenScale() + 1e-9));
}

int unscaled(int screenPixels) {
    return static_cast<int>(std::lround(screenPixels / screenScale()));
}
