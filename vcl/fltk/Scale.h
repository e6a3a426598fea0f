// The screen's density relative to the design's 96 dpi, applied to every place, size and font.
#pragma once

double screenScale();
// A length in the design's pixels, in screen pixels.
int scaled(int designPixels);
// A font height in the design's pixels, in screen pixels, rounded down: a font rounded up
// would run past its scaled box.
int scaledFont(double designPixels);
// A length in screen pixels, back in the design's pixels.
int unscaled(int screenPixels);
