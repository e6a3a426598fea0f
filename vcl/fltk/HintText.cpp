// Hints broken into lines at the window's width, in the tooltip's font.
#include "HintText.h"

#include <FL/Fl_Tooltip.H>
#include <FL/fl_draw.H>

#include "Scale.h"
#include "TextWrap.h"

namespace {
// The widest line of a hint, in the design's pixels: the window is 497 wide, and the tooltip
// adds its margins.
constexpr int kHintWidth = 480;

std::string withNoBreakSpaces(const std::string& text) {
    constexpr const char* kNoBreakSpace = "\xC2\xA0";  // U+00A0 in UTF-8
    std::string unbroken;
    unbroken.reserve(text.size() * 2);
    for (char c : text) {
        if (c == ' ') {
            unbroken += kNoBreakSpace;
        } else {
            unbroken += c;
        }
    }
    return unbroken;
}
}  // namespace

std::string hintText(const std::string& hint) {
    fl_font(Fl_Tooltip::font(), Fl_Tooltip::size());
    const auto width = [](std::string_view text) {
        return fl_width(text.data(), static_cast<int>(text.size()));
    };
    return withNoBreakSpaces(wrapText(hint, scaled(kHintWidth), width));
}
