// Reads the system's density once; the manifest declares the program DPI-aware, so this is the
// real density and the system does not stretch the window's pixels.
#include "Scale.h"

#include "WindowsApi.h"

namespace {
constexpr int kDesignDpi = 96;

int readDpi() {
    HDC screen = GetDC(nullptr);
    const int dpi = screen ? GetDeviceCaps(screen, LOGPIXELSY) : kDesignDpi;
    if (screen) {
        ReleaseDC(nullptr, screen);
    }
    return dpi > 0 ? dpi : kDesignDpi;
}
}  // namespace

int screenDpi() {
    static const int dpi = readDpi();
    return dpi;
}

int scaled(int designPixels) {
    return MulDiv(designPixels, screenDpi(), kDesignDpi);
}

int scaledFont(int designPixels) {
    return designPixels * screenDpi() / kDesignDpi;
}

int unscaled(int screenPixels) {
    return MulDiv(screenPixels, kDesignDpi, screenDpi());
}
