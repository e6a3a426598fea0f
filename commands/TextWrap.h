// Breaks a box's text into lines that fit a width, so that no box runs off the screen.
#pragma once

#include <functional>
#include <string>
#include <string_view>

// How wide a piece of text is drawn, in the caller's units.
using TextWidth = std::function<double(std::string_view)>;

// Keeps the text's own line breaks and adds more: at a space where one fits (the space is
// dropped), else inside a word that alone is wider than `maxWidth`, between two characters
// (never inside one). A line always takes at least one character.
std::string wrapText(std::string_view text, double maxWidth, const TextWidth& width);
