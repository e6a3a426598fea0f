// A box's text as Ctrl+C copies it, and as it is broken into lines that fit the box.
#include <gtest/gtest.h>

#include "BoxCopyText.h"
#include "TextWrap.h"

namespace {

TEST(BoxCopyText, ErrorBoxInTheWindowsForm) {
    EXPECT_EQ(
        boxCopyText("Error",
                    "The command failed with exit status 255.\n\nerror: cant find sys address.",
                    {"OK"}, "\n"),
        "---------------------------\nError\n---------------------------\n"
        "The command failed with exit status 255.\n\nerror: cant find sys address.\n"
        "---------------------------\nOK   \n---------------------------\n");
}

TEST(BoxCopyText, TwoButtonsAndWindowsLineEnds) {
    EXPECT_EQ(boxCopyText("Corvinta", "one\ntwo", {"OK", "Cancel"}, "\r\n"),
              "---------------------------\r\nCorvinta\r\n---------------------------\r\n"
              "one\r\ntwo\r\n---------------------------\r\nOK   Cancel   \r\n"
              "---------------------------\r\n");
}

struct WrapCase {
    const char* name;
    std::string text;
    double maxWidth;
    std::string wrapped;
};

void PrintTo(const WrapCase& row, std::ostream* out) {
    *out << row.name;
}

// Every character one unit wide, as a fixed-width font draws it.
double oneUnitEach(std::string_view text) {
    double characters = 0;
    for (const char byte : text) {
        characters += (static_cast<unsigned char>(byte) & 0xC0) == 0x80 ? 0 : 1;
    }
    return characters;
}

const WrapCase kWrapCases[] = {
    {"FitsAsItIs", "finished", 10, "finished"},
    {"EmptyText", "", 10, ""},
    {"BreaksAtTheLastSpaceThatFits", "exo.bat -ssys -oout.prg game.prg", 16,
     "exo.bat -ssys\n-oout.prg\ngame.prg"},
    {"KeepsItsOwnLineBreaksAndBlankLines", "status.\n\ntool words", 10, "status.\n\ntool words"},
    {"UnbrokenWordBreaksAtAnyCharacter", "/a/very/long/path", 5, "/a/ve\nry/lo\nng/pa\nth"},
    {"LongWordAfterAShortOne", "sh: /a/very/long/path", 8, "sh:\n/a/very/\nlong/pat\nh"},
    {"NeverSplitsACharacter", "ééééé", 2, "éé\néé\né"},
    {"ASpaceAtTheBreakIsDropped", "abcde fghij", 5, "abcde\nfghij"},
    {"NarrowerThanOneCharacterStillTakesOne", "abc", 0.5, "a\nb\nc"},
};

class TextWrapTable : public testing::TestWithParam<WrapCase> {};

TEST_P(TextWrapTable, EveryLineFits) {
    EXPECT_EQ(wrapText(GetParam().text, GetParam().maxWidth, oneUnitEach), GetParam().wrapped);
}

INSTANTIATE_TEST_SUITE_P(Table, TextWrapTable, testing::ValuesIn(kWrapCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TextWrap, MeasuresWithTheGivenWidths) {
    const auto wideM = [](std::string_view text) {
        double units = 0;
        for (const char c : text) {
            units += c == 'M' ? 3 : 1;
        }
        return units;
    };
    EXPECT_EQ(wrapText("MMaMM", 4, wideM), "M\nMa\nM\nM");
}

}  // namespace
