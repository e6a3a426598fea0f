// "MS Sans Serif" and "Arial" do not exist here; Liberation Sans has Arial's metrics and is the
// closest in width to the classic dialog font.
#include "Fonts.h"

#include <FL/Fl.H>

#include "Scale.h"

namespace {
constexpr Fl_Font kRegular = FL_FREE_FONT;
constexpr Fl_Font kBold = FL_FREE_FONT + 1;

void registerFonts() {
    static bool done = false;
    if (!done) {
        Fl::set_font(kRegular, " Liberation Sans");
        Fl::set_font(kBold, "BLiberation Sans");
        done = true;
    }
}
}  // namespace

Fl_Font fontFor(const FontSpec& font) {
    registerFonts();
    return font.bold ? kBold : kRegular;
}

Fl_Fontsize fontSizeFor(const FontSpec& font) {
    return scaled(font.height);
}
