// Scaling by the screen's density, with a tolerance where a density is near the design's own.
#include "Scale.h"

#include <cmath>

namespace {
constexpr double kDesignDpi = 96.0;
constexpr double kNearTheDesign = 0.05;  // Xvfb, for one, reports 95.9 dpi
// Ten elevenths of 11 come out a hair below 10 in floating point; this keeps 10.
constexpr double kFontTolerance = 1e-9;
}  // namespace

double scaleForDensity(double dpi) {
    if (!(dpi > 0.0) || std::abs(dpi / kDesignDpi - 1.0) <= kNearTheDesign) {
        return 1.0;
    }
    return dpi / kDesignDpi;
}

int scaleLength(int designPixels, double scale) {
    return static_cast<int>(std::lround(designPixels * scale));
}

int scaleFontHeight(double designPixels, double scale) {
    return static_cast<int>(std::floor(designPixels * scale + kFontTolerance));
}

int unscaleLength(int screenPixels, double scale) {
    return static_cast<int>(std::lround(screenPixels / scale));
}

int scaled(int designPixels) {
    return scaleLength(designPixels, screenScale());
}

int scaledFont(double designPixels) {
    return scaleFontHeight(designPixels, screenScale());
}

int unscaled(int screenPixels) {
    return unscaleLength(screenPixels, screenScale());
}
