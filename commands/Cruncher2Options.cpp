// The 2.x/3.x cruncher's options, as the tool's usage lists them per mode.
#include "Cruncher2Options.h"

#include <algorithm>

namespace {

constexpr Cruncher2Modes kSfx = modeBit(Cruncher2Mode::sfx);
constexpr Cruncher2Modes kMem = modeBit(Cruncher2Mode::mem);
constexpr Cruncher2Modes kLevel = modeBit(Cruncher2Mode::level);
constexpr Cruncher2Modes kRaw = modeBit(Cruncher2Mode::raw);

// In sfx "-f", "-s", "-x" and "-X" take an assembler fragment; the page's -f (forward) belongs
// to mem and level only, where it is a plain flag. "-t" takes its number, glued on the line.
constexpr Cruncher2Option kRows[] = {
    {.valueControl = "Edit14", .modes = kSfx, .label = "Label15"},
    {.word = "-t", .takesValue = true, .valueControl = "target", .modes = kSfx, .label = "Label16"},
    {.valueControl = "effect", .modes = kSfx, .label = "Label17"},
    {.word = "-l",
     .takesValue = true,
     .valueControl = "Edit15",
     .modes = kMem,
     .tickControl = "load2",
     .defaultValue = "none"},
    {.word = "-f", .modes = kMem | kLevel, .tickControl = "forward"},
    {.word = "-b", .modes = kRaw, .tickControl = "backwards"},
    {.word = "-r", .modes = kRaw, .tickControl = "reverse"},
    {.word = "-d", .modes = kRaw, .tickControl = "decrunch"},
    {.word = "-c", .tickControl = "compat"},
    {.word = "-C", .tickControl = "speed"},
    {.word = "-m",
     .takesValue = true,
     .valueControl = "Edit17",
     .tickControl = "maxoffset",
     .defaultValue = "65535"},
    {.word = "-M",
     .takesValue = true,
     .valueControl = "Edit18",
     .tickControl = "maxlength",
     .defaultValue = "65535"},
    {.word = "-p",
     .takesValue = true,
     .valueControl = "Edit19",
     .tickControl = "passes2",
     .defaultValue = "100"},
    {.word = "-e", .takesValue = true},
    {.word = "-o", .takesValue = true},
    {.word = "-T", .takesValue = true},
    {.word = "-P", .takesValue = true},
    {.word = "-N", .takesValue = true},
    {.word = "-s", .takesValue = true, .modes = kSfx},
    {.word = "-f", .takesValue = true, .modes = kSfx},
    {.word = "-x", .takesValue = true, .modes = kSfx},
    {.word = "-X", .takesValue = true, .modes = kSfx},
    {.word = "-D", .takesValue = true, .modes = kSfx, .button = "decruncher"},
    {.word = "-y", .takesValue = true, .modes = kSfx},
};

}  // namespace

constexpr std::span<const Cruncher2Option> kCruncher2Options{kRows};

bool takenIn(const Cruncher2Option& option, Cruncher2Mode mode) {
    return (option.modes & modeBit(mode)) != 0;
}

const Cruncher2Option& cruncher2OptionOf(std::string_view control) {
    static const Cruncher2Option none{.modes = 0};
    const auto names = [control](const Cruncher2Option& option) {
        return control == option.tickControl || control == option.valueControl ||
               control == option.label || control == option.button;
    };
    const auto found = std::ranges::find_if(kCruncher2Options, names);
    return control.empty() || found == kCruncher2Options.end() ? none : *found;
}

std::string cruncher2ValueLetters(Cruncher2Mode mode) {
    std::string letters;
    for (const Cruncher2Option& option : kCruncher2Options) {
        if (option.takesValue && takenIn(option, mode)) {
            letters += option.word[1];
        }
    }
    return letters;
}
