// "MS Sans Serif" and "Arial" do not exist here. Liberation Sans has Arial's metrics; at ten
// elevenths of the height it also stands in for the Windows build's window font.
#include "Fonts.h"

#include <FL/Fl.H>

#include <cstring>

#include "Scale.h"

namespace {
constexpr Fl_Font kRegular = FL_FREE_FONT;
constexpr Fl_Font kBold = FL_FREE_FONT + 1;

// The Windows window font, the bitmap "MS Sans Serif" with 11 pixel characters, is narrower than
// Arial. Measured over every caption of the form, Liberation Sans at 10 pixels comes within 2%
// of its widths and is never wider, so every caption it shows whole is whole here as well.
constexpr const char* kNarrowFace = "MS Sans Serif";
constexpr double kNarrowFaceRatio = 10.0 / 11.0;

// FLTK's names: the first character says the weight, the rest is the family.
constexpr const char* kRegularName = " Liberation Sans";
constexpr const char* kBoldName = "BLiberation Sans";

void registerFonts() {
    static bool done = false;
    if (!done) {
        Fl::set_font(kRegular, kRegularName);
        Fl::set_font(kBold, kBoldName);
        done = true;
    }
}
}  // namespace

Fl_Font fontFor(const FontSpec& font) {
    registerFonts();
    return font.bold ? kBold : kRegular;
}

Fl_Fontsize fontSizeFor(const FontSpec& font) {
    const bool narrow = font.face && std::strcmp(font.face, kNarrowFace) == 0;
    return scaledFont(narrow ? font.height * kNarrowFaceRatio : font.height);
}
