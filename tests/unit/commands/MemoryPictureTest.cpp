// The memory picture's bands from the real texts: the machine's landmarks, the files, the
// tool's places, what overlaps, and what Ctrl+C copies.
#include <gtest/gtest.h>

#include <string>

#include "MemoryPicture.h"
#include "layouts/ToolLayoutTexts.h"

namespace {

// One line per band: "* " marks a band in an overlap, "L", "F" or "R" its kind.
std::string bandsOf(const MemoryPicture& picture) {
    std::string text;
    for (const PictureBand& band : picture.bands) {
        const char kind = band.kind == PictureBand::Kind::landmark ? 'L'
                          : band.kind == PictureBand::Kind::file   ? 'F'
                                                                   : 'R';
        text += std::string(band.overlapped ? "* " : "  ") + kind + " " + band.label + "\n";
    }
    return text;
}

TEST(MemoryPicture, AProgramAt0300CoversTheDecrunchTableAndSaysSo) {
    const std::optional<MemoryPicture> picture = memoryPictureOf(v3At0300);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->title, "Where the result lands on the C64");
    EXPECT_EQ(bandsOf(*picture),
              "  L BASIC starts at $0801\n"
              "  L I/O: border colour $D020\n"
              "  F at0300.prg loads at $0300-$08DC\n"
              "  F the output file loads at $0801-$0D15\n"
              "  R Crunched data $02FE-$06F4\n"
              "* R Decrunched data $0300-$08DC\n"
              "* R Decrunch table $0334-$03D0\n"
              "  R Decruncher $00FD-$01A5\n"
              "  R zero page $A7,$9E,$9F,$AE,$AF,$A8\n"
              "  R Decrunch effect writes to $DBE7\n");
    EXPECT_EQ(picture->states.size(), 2u);
    EXPECT_EQ(picture->copied, readMemoryLayout(v3At0300)->toolTable + picture->overlaps + "\n");
    EXPECT_TRUE(
        picture->overlaps.starts_with("The decrunched data ($0300-$08DC) covers the "
                                      "decrunch table ($0334-$03D0)"));
}

TEST(MemoryPicture, ThePlus4sRamEndsBelowItsRom) {
    const std::optional<MemoryPicture> picture = memoryPictureOf(v2Plus4);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->title, "Where the result lands on the Plus/4");
    EXPECT_EQ(picture->bands[1].label, "no RAM for the decruncher from $FD00");
    EXPECT_EQ(picture->bands[1].range, (AddressRange{0xFD00, 0x10000}));
    EXPECT_EQ(picture->overlaps, "");
}

// mem names no machine and prints no table: the files are what is known, and what is copied.
TEST(MemoryPicture, MemShowsTheFilesOnly) {
    const std::optional<MemoryPicture> picture = memoryPictureOf(v3Mem);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->title, "Where the result lands");
    EXPECT_EQ(picture->copied,
              "c64.prg loads at $0801-$13C6\nthe output file loads at $07FF-$0FA0\n");
    EXPECT_FALSE(memoryPictureOf(v3Raw));
}

}  // namespace
