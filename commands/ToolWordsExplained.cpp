// The table of the tools' cryptic words, measured with exomizer 2.0.11 and 3.1.1.
#include "ToolWordsExplained.h"

namespace {

constexpr const char* kStartBinAdvice =
    "exomizer could not tell where to start the program from the file itself (start bin): give "
    "the start as an address (such as 2061 or $080d), or sys for a program that begins with a "
    "SYS line.";

constexpr ExplainedToolWords kRows[] = {
    {"out of range for op $4C", "3.1.1, sfx with the start bin on a program loaded at $0801",
     kStartBinAdvice},
    {"Parse failure.", "2.0.11, sfx with the start bin on a program loaded at $0801",
     kStartBinAdvice},
    {"symbol c_effect_color not found",
     "sfx for PET 4032 with the border flash effect (2.0.11 and 3.1.1)",
     "This machine has no border for the effect to flash: choose the effect none."},
    {"symbol c_border_color not found",
     "sfx for PET 4032 with a fast effect -x1 to -x3 (2.0.11 and 3.1.1)",
     "This machine has no border for the effect to flash: choose the effect none."},
    {"invalid address for -l option",
     "2.0.11, mem with the load address auto (3.x takes auto, 2.x an address or none)",
     "exomizer 2.x takes an address or none for -l; auto needs exomizer 3.x."},
};

}  // namespace

const std::span<const ExplainedToolWords> kExplainedToolWords = kRows;

std::optional<std::string> explainToolWords(std::string_view toolWords) {
    for (const ExplainedToolWords& row : kExplainedToolWords) {
        if (toolWords.find(row.message) != std::string_view::npos) {
            return row.advice;
        }
    }
    return std::nullopt;
}
