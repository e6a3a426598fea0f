// GDI fonts by face, height and weight; a form asks for the same few many times, so each is
// made once and kept for the life of the process.
#include "Fonts.h"

#include <string>
#include <vector>

#include "Scale.h"

namespace {
struct MadeFont {
    std::string face;
    int height;
    bool bold;
    HFONT handle;
};

std::vector<MadeFont>& madeFonts() {
    static std::vector<MadeFont> fonts;
    return fonts;
}

// A negative height asks for the character height, as the classic form resources store it.
HFONT makeFont(const FontSpec& font) {
    return CreateFontA(-scaledFont(font.height), 0, 0, 0, font.bold ? FW_BOLD : FW_NORMAL, FALSE,
                       FALSE, FALSE, DEFAULT_CHARSET, OUT_DEFAULT_PRECIS, CLIP_DEFAULT_PRECIS,
                       DEFAULT_QUALITY, DEFAULT_PITCH | FF_DONTCARE, font.face ? font.face : "");
}
}  // namespace

HFONT fontFor(const FontSpec& font) {
    const std::string face = font.face ? font.face : "";
    for (const MadeFont& made : madeFonts()) {
        if (made.face == face && made.height == font.height && made.bold == font.bold) {
            return made.handle;
        }
    }
    HFONT handle = makeFont(font);
    madeFonts().push_back({face, font.height, font.bold, handle});
    return handle;
}
