// The design's fonts as GDI fonts, sized for the screen and made once each.
#pragma once

#include "FormLayout.h"
#include "WindowsApi.h"

// The font of a face, height (design pixels, the character height) and weight.
HFONT fontFor(const FontSpec& font);
