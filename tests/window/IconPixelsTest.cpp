// The window's icon, read from its pixmap without Xlib's colour parser, has the very pixels
// that FLTK's own conversion of the pixmap gives (transparent ones included).
#include <FL/Fl_Pixmap.H>
#include <FL/Fl_RGB_Image.H>
#include <gtest/gtest.h>

#include <vector>

#include "IconPixels.h"
#include "corvinta.xpm"

TEST(IconPixelsTest, EveryPixelIsTheOneFltksConversionGives) {
    const Fl_Pixmap pixmap(corvinta_xpm);
    const Fl_RGB_Image converted(&pixmap, FL_GRAY);
    const IconPixels icon = iconPixels(corvinta_xpm, FL_GRAY);
    ASSERT_EQ(icon.width, converted.w());
    ASSERT_EQ(icon.height, converted.h());
    ASSERT_EQ(converted.d(), 4);
    const auto* bytes = reinterpret_cast<const unsigned char*>(converted.data()[0]);
    EXPECT_EQ(icon.rgba, std::vector<unsigned char>(bytes, bytes + icon.rgba.size()));
}
