// Fonts of a layout: a control's row overrides the window's font where it sets a value.
#include "FormLayout.h"

FontSpec resolveFont(const FontSpec& own, const FontSpec& window) {
    FontSpec resolved = window;
    if (own.face) {
        resolved.face = own.face;
    }
    if (own.height) {
        resolved.height = own.height;
    }
    resolved.bold = own.bold;
    return resolved;
}
