// Maps the design's font faces onto the fonts installed here, sized for the screen.
#pragma once

#include <FL/Enumerations.H>

#include "FormLayout.h"

// The font of the layer's own boxes and dialogs: the window font's face at 11 pixels.
constexpr FontSpec kDialogFont{nullptr, 11, false};

// The FLTK font for a face and weight, and its size on this screen: every face is drawn in
// Liberation Sans, the Windows window font a size smaller to match its widths.
Fl_Font fontFor(const FontSpec& font);
Fl_Fontsize fontSizeFor(const FontSpec& font);
