// The options of the 2.x/3.x cruncher as one table: what the builder writes, what the page greys
// and reads, and which words the tool takes a value after all come from its rows.
#pragma once

#include <span>
#include <string>
#include <string_view>

// The four modes the 2.x and 3.x crunchers take as their first word.
enum class Cruncher2Mode { sfx, mem, level, raw };

// A set of modes, one bit each, so that a row can name several.
using Cruncher2Modes = unsigned;
constexpr Cruncher2Modes modeBit(Cruncher2Mode mode) {
    return 1u << static_cast<unsigned>(mode);
}
constexpr Cruncher2Modes kEveryMode = 0xfu;

// One option as the tool takes it. Controls are named as in the page's layout; a name left
// empty means there is none. A row without a box is one the page does not offer (typed into the
// other options) or one the builder writes itself (the start, the target, the effect).
struct Cruncher2Option {
    const char* word = "";          // as written on the line ("-l"); empty for the start, effect
    bool takesValue = false;        // whether the tool reads the next word (or the glued rest)
    const char* valueControl = "";  // the field or list the value comes from
    Cruncher2Modes modes = kEveryMode;
    const char* tickControl = "";   // the box that puts the option on the line
    const char* label = "";         // the label that greys with the option
    const char* defaultValue = "";  // the value field's text as the page opens
    const char* button = "";        // the button that opens the option's own dialog
};

// Every row, the page's boxes in the order the builder writes them. A constant, so that other
// constants may be built from it whatever the order in which files start.
extern const std::span<const Cruncher2Option> kCruncher2Options;

bool takenIn(const Cruncher2Option& option, Cruncher2Mode mode);

// The row whose box, value control, label or button is CONTROL; the row of an unknown name is
// empty.
const Cruncher2Option& cruncher2OptionOf(std::string_view control);

// The letters of the options that take a value in MODE.
std::string cruncher2ValueLetters(Cruncher2Mode mode);
