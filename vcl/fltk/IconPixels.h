// The program's icon as the red, green, blue and alpha bytes a window icon is made of.
#pragma once

#include <FL/Enumerations.H>

#include <vector>

struct IconPixels {
    int width = 0, height = 0;
    std::vector<unsigned char> rgba;  // four bytes a pixel, row by row
};

// Reads an XPM of one character a pixel whose colours are "#rrggbb" or "None" (transparent,
// with the red, green and blue of the background colour, as FLTK's own conversion gives them).
IconPixels iconPixels(const char* const* xpm, Fl_Color background);
