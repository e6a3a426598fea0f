// How the design's pixels at 96 dpi become the screen's: the rule once for both backends, each
// of which reads its screen's density in its own way (screenScale).
#pragma once

// The factor for a screen of `dpi`: a density within a few percent of 96, or none at all, is 96.
double scaleForDensity(double dpi);
// A place or size, rounded to the nearest pixel.
int scaleLength(int designPixels, double scale);
// A font height, rounded down: a font rounded up would run past its scaled box.
int scaleFontHeight(double designPixels, double scale);
// A length on the screen, back in the design's pixels.
int unscaleLength(int screenPixels, double scale);

// The screen's factor, read once by the backend from its system.
double screenScale();
// The rules above at the screen's factor.
int scaled(int designPixels);
int scaledFont(double designPixels);
int unscaled(int screenPixels);
