// The window starts with a font configuration of its own font family, and that configuration
// gives every font the window uses the file and rendering that the system's whole configuration
// gives it, so the first frame is the one the whole configuration would draw.
#include <fontconfig/fontconfig.h>

#include <string>

#include "FontConfiguration.h"
#include "FormFixture.h"

namespace {

const FcFontSet* fontsOf(FcConfig* config, FcSetName set) {
    static const FcFontSet kNone{};
    const FcFontSet* fonts = FcConfigGetFonts(config, set);
    return fonts ? fonts : &kNone;
}

std::string familyOf(const FcPattern* font) {
    FcChar8* family = nullptr;
    FcPatternGetString(font, FC_FAMILY, 0, &family);
    return family ? reinterpret_cast<const char*>(family) : "";
}

// The window's font files without any of the system's or the user's rules.
FcConfig* filesWithoutRules() {
    FcConfig* config = FcConfigCreate();
    FcConfig* small = windowFontsOnly();
    const FcFontSet* files = FcConfigGetFonts(small, FcSetApplication);
    for (int i = 0; i < files->nfont; ++i) {
        FcChar8* file = nullptr;
        FcPatternGetString(files->fonts[i], FC_FILE, 0, &file);
        FcConfigAppFontAddFile(config, file);
    }
    FcConfigDestroy(small);
    return config;
}

}  // namespace

using StartFontsTest = FormFixture;

TEST_F(StartFontsTest, TheProgramStartsWithTheWindowsFontFamilyOnly) {
    FcConfig* current = FcConfigGetCurrent();
    EXPECT_EQ(fontsOf(current, FcSetSystem)->nfont, 0);
    const FcFontSet* fonts = fontsOf(current, FcSetApplication);
    EXPECT_GE(fonts->nfont, 2);
    for (int i = 0; i < fonts->nfont; ++i) {
        EXPECT_EQ(familyOf(fonts->fonts[i]).rfind("Liberation", 0), 0u)
            << familyOf(fonts->fonts[i]);
    }
}

TEST_F(StartFontsTest, TheWindowsFontsRenderAsUnderTheWholeConfiguration) {
    create();
    FcConfig* small = windowFontsOnly();
    ASSERT_NE(small, nullptr) << "the window's font files are not installed";
    FcConfig* whole = FcInitLoadConfigAndFonts();
    EXPECT_TRUE(sameWindowFonts(small, whole));

    // Without the rendering rules (hinting, antialiasing) the comparison sees a difference.
    FcConfig* bare = filesWithoutRules();
    EXPECT_FALSE(sameWindowFonts(bare, whole));
    for (FcConfig* config : {small, whole, bare}) {
        FcConfigDestroy(config);
    }
}

TEST_F(StartFontsTest, FontsThatTheWholeConfigurationRendersOtherwiseAreOpenedAgain) {
    create();
    FcConfig* bare = filesWithoutRules();
    FcConfigSetCurrent(bare);
    EXPECT_TRUE(changeToWholeConfiguration(bare));
    EXPECT_GT(fontsOf(FcConfigGetCurrent(), FcSetSystem)->nfont, 0);

    FcConfig* small = windowFontsOnly();
    FcConfigSetCurrent(small);
    EXPECT_FALSE(changeToWholeConfiguration(small));
    EXPECT_GT(fontsOf(FcConfigGetCurrent(), FcSetSystem)->nfont, 0);
}
