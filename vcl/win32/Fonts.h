// The design's fonts as GDI fonts, sized for the screen and made once each.
#pragma once

#include "FormLayout.h"
#include "WindowsApi.h"

// The font of a face, height (design pixels, the character height) and weight.
HFONT fontFor(const FontSpec& font);
// A control's font: its row's face, height and weight where given, else the window's.
FontSpec resolveFont(const FontSpec& own, const FontSpec& window);
