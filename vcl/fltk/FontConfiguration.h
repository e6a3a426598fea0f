// The font configuration the program starts with: a small one holding only the window's font
// family, until the first frame is on screen, then the system's whole configuration.
#pragma once

#include <fontconfig/fontconfig.h>

// Makes the small configuration current, unless the user names a configuration of their own
// or the window's font files are not where the system's font package puts them; from the first
// frame on, the whole configuration is current. Call before anything opens a font.
void startWithWindowFontsOnly();

// A new configuration of the window's font family and the rendering rules kept at start; null
// when its files are not installed or a rule file cannot be read. The caller destroys it.
FcConfig* windowFontsOnly();

// Makes the system's whole configuration current in place of the start's, whose reference it
// releases, and opens the fonts in use again when the two disagree on any of them (the windows
// redraw); says whether they did.
bool changeToWholeConfiguration(FcConfig* start);

// Whether two configurations give every font in use the same file and rendering (hinting,
// antialiasing, subpixel order, filters) on this display.
bool sameWindowFonts(FcConfig* first, FcConfig* second);
