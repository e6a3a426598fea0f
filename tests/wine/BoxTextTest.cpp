// The system's message boxes keep on the screen: a word wider than half the screen is broken,
// everything else reaches the box as it is, for the box to wrap at its spaces.
#include <gtest/gtest.h>

#include <string>

#include "BoxText.h"
#include "WindowsApi.h"

namespace {
std::string withoutLineBreaks(std::string text) {
    std::erase(text, '\n');
    return text;
}

// How wide a line is in the font that message boxes use.
int widthInMessageFont(const std::string& line) {
    NONCLIENTMETRICSA metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoA(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    HFONT font = CreateFontIndirectA(&metrics.lfMessageFont);
    HDC context = GetDC(nullptr);
    HGDIOBJ previous = SelectObject(context, font);
    SIZE size{};
    GetTextExtentPoint32A(context, line.data(), static_cast<int>(line.size()), &size);
    SelectObject(context, previous);
    ReleaseDC(nullptr, context);
    DeleteObject(font);
    return size.cx;
}

std::string repeated(const std::string& piece, int times) {
    std::string text;
    for (int i = 0; i < times; ++i) {
        text += piece;
    }
    return text;
}
}  // namespace

TEST(BoxText, TextOfOrdinaryWordsReachesTheBoxAsItIs) {
    const std::string failure = "The command failed with exit status 3.\n\nerror: cant find sys";
    EXPECT_EQ(breakWordsWiderThanTheScreenAllows(failure), failure);
    const std::string manyWords = repeated("word ", 400);  // the box wraps it at its spaces
    EXPECT_EQ(breakWordsWiderThanTheScreenAllows(manyWords), manyWords);
}

TEST(BoxText, ALongPathIsBrokenIntoLinesNoWiderThanHalfTheScreen) {
    const std::string path = "C:\\" + repeated("caf\xe9\\", 200) + "game.prg";  // code page 1252
    const std::string text = "sh: " + path + ": not found";
    EXPECT_EQ(withoutLineBreaks(breakWordsWiderThanTheScreenAllows(text)), text);
    const std::string broken = breakWordsWiderThanTheScreenAllows(path);
    EXPECT_NE(broken.find('\n'), std::string::npos);
    std::size_t start = 0;
    for (std::size_t end; (end = broken.find('\n', start)) != std::string::npos; start = end + 1) {
        EXPECT_LE(widthInMessageFont(broken.substr(start, end - start)),
                  GetSystemMetrics(SM_CXSCREEN) / 2);
    }
    EXPECT_LE(widthInMessageFont(broken.substr(start)), GetSystemMetrics(SM_CXSCREEN) / 2);
}
