// The system's density, read once; the manifest declares the program DPI-aware, so this is the
// real density and the system does not stretch the window's pixels.
#include "Scale.h"
#include "WindowsApi.h"

namespace {
double readScale() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : 0;
    if (screen) {
        ReleaseDC(nullptr, screen);
    }
    return scaleForDensity(dpi);
}
}  // namespace

double screenScale() {
    static const double scale = readScale();
    return scale;
}
