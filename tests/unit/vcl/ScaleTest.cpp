// The design's pixels on screens of the common densities, as both backends scale them.
#include <gtest/gtest.h>

#include <ostream>

#include "Scale.h"

namespace {
struct DensityCase {
    double dpi;
    double scale;
    int square;      // a check box's 13-pixel square
    int windowFont;  // the window font, 10 pixels (ten elevenths of 11) on Linux
    int buttonFont;  // 11 pixels
    int backFrom;    // 497 design pixels, scaled and back
};

const DensityCase kCases[] = {
    {96, 1.0, 13, 10, 11, 497},  {95.9, 1.0, 13, 10, 11, 497}, {100, 1.0, 13, 10, 11, 497},
    {0, 1.0, 13, 10, 11, 497},   {120, 1.25, 16, 12, 13, 497}, {144, 1.5, 20, 15, 16, 497},
    {192, 2.0, 26, 20, 22, 497},
};

void PrintTo(const DensityCase& c, std::ostream* out) {
    *out << c.dpi << " dpi";
}

class Scale : public testing::TestWithParam<DensityCase> {};
}  // namespace

TEST_P(Scale, LengthsRoundToTheNearestPixelAndFontsDown) {
    const DensityCase& c = GetParam();
    const double scale = scaleForDensity(c.dpi);
    EXPECT_DOUBLE_EQ(scale, c.scale);
    EXPECT_EQ(scaleLength(13, scale), c.square);
    EXPECT_EQ(scaleFontHeight(11 * 10.0 / 11.0, scale), c.windowFont);
    EXPECT_EQ(scaleFontHeight(11, scale), c.buttonFont);
    EXPECT_EQ(unscaleLength(scaleLength(497, scale), scale), c.backFrom);
}

INSTANTIATE_TEST_SUITE_P(CommonDensities, Scale, testing::ValuesIn(kCases));
