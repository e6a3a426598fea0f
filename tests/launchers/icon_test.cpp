// Checks that the program's icon is a well-formed XPM of 32 x 32 pixels in at most 16 colours.
#include <gtest/gtest.h>

#include <set>
#include <sstream>
#include <string>

#include "corvinta.xpm"

namespace {

constexpr int kIconSize = 32;
constexpr int kMostColours = 16;

// The first string of an XPM: width, height, number of colours, characters per pixel.
struct XpmValues {
    int width = 0;
    int height = 0;
    int colours = 0;
    int charsPerPixel = 0;
};

XpmValues readValues() {
    std::istringstream in(corvinta_xpm[0]);
    XpmValues values;
    in >> values.width >> values.height >> values.colours >> values.charsPerPixel;
    return values;
}

}  // namespace

TEST(Icon, Is32By32InAtMost16ColoursOfOneCharacterEach) {
    const XpmValues values = readValues();
    EXPECT_EQ(values.width, kIconSize);
    EXPECT_EQ(values.height, kIconSize);
    EXPECT_GE(values.colours, 1);
    EXPECT_LE(values.colours, kMostColours);
    EXPECT_EQ(values.charsPerPixel, 1);
}

TEST(Icon, EveryRowIsFullAndUsesOnlyDeclaredColours) {
    const XpmValues values = readValues();
    std::set<char> declared;
    for (int colour = 1; colour <= values.colours; ++colour) {
        declared.insert(corvinta_xpm[colour][0]);
    }
    EXPECT_EQ(static_cast<int>(declared.size()), values.colours) << "a colour is declared twice";
    for (int row = 0; row < kIconSize; ++row) {
        const std::string pixels = corvinta_xpm[1 + values.colours + row];
        ASSERT_EQ(static_cast<int>(pixels.size()), kIconSize) << "row " << row;
        for (char pixel : pixels) {
            EXPECT_TRUE(declared.count(pixel)) << "row " << row << " uses '" << pixel << "'";
        }
    }
}
