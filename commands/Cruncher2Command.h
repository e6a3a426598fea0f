// Assembles the command line of the cruncher generations 2.x and 3.x from the 2.x page's texts,
// ticks and choices.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "CommandResult.h"
#include "Cruncher2Options.h"
#include "DecruncherSettings.h"
#include "Interpreter.h"
#include "ToolFiles.h"

// The mode's word on the command line.
const char* modeWord(Cruncher2Mode mode);

// How a target's decruncher starts a program from BASIC.
enum class TargetBasic {
    sysLine,     // BASIC's SYS (token $9E) in the first line gives the address to jump to
    otherToken,  // another BASIC's call (Apple II CALL, Oric CALL)
    noBasicRun,  // the start "basic" is not offered for this machine
};

// The machines of the target drop-down list, in its order: caption shown, number after -t,
// whether only 3.x knows it (the caption then carries "3.x"), where its BASIC text starts (as
// the tools have it), the machine named in a sentence, how its BASIC starts a program, and
// whether its screen has a border for the decrunch effects to flash (the PET's has none: only
// "none" builds for it).
struct Cruncher2Target {
    const char* caption;
    const char* number;
    bool only3x;
    unsigned basicStart;
    const char* machine;
    TargetBasic basic;
    bool hasBorder = true;
};
extern const std::vector<Cruncher2Target> kCruncher2Targets;  // C64 (64) first

// The decrunch effects of the effect drop-down list: caption and the flag (empty: nothing).
struct Cruncher2Effect {
    const char* caption;
    const char* flag;
};
extern const std::vector<Cruncher2Effect> kCruncher2Effects;  // border flash (default) first
constexpr std::size_t kNoEffect = 1;                          // "none", the -n of the list

// The effect to show once TARGET is chosen: "none" for a machine without a border, else EFFECT.
std::size_t effectForTarget(std::size_t target, std::size_t effect);

// The 2.x page as plain values. The boxes and value fields of the option table are held by their
// controls' names; a value field not set holds its text as the page opens.
struct Cruncher2Fields {
    std::string toolPath{};   // Edit11
    std::string inputList{};  // Edit12
    std::string output{};     // Edit13
    Cruncher2Mode mode = Cruncher2Mode::sfx;
    std::string start = "sys";                                 // Edit14
    std::size_t target = 0;                                    // index into kCruncher2Targets
    std::size_t effect = 0;                                    // index into kCruncher2Effects
    std::set<std::string, std::less<>> ticked{};               // the names of the ticked boxes
    std::map<std::string, std::string, std::less<>> values{};  // value field name -> its text
    std::string otherOptions{};                                // Edit16
    DecruncherValues decruncher{};  // the decruncher dialog's settings, sfx only

    bool isTicked(std::string_view box) const { return ticked.contains(box); }
    std::string valueIn(std::string_view field) const;
};

// How the 2.x/3.x cruncher reads its command line in MODE (for the overwrite check).
ToolRules cruncher2ToolRules(Cruncher2Mode mode);

// The refusal of an sfx command whose start field is empty or blank (the tools crash on it).
extern const char* const kEmptyStartMessage;

// TOOL MODE [START] [OPTIONS] [OTHER] -o OUTPUT -- INPUTS, refused like the cruncher page's
// builder (same missing-field message, same length limit). The options stand in a fixed order:
// START -t<number> EFFECT -D<symbol>=<value>..., -l VALUE, -f, -b, -r, -d, -c, -C, -m VALUE, -M
// VALUE, -p VALUE; an option of another mode never enters. Every value (the start included) is a
// word of its own, quoted for the interpreter only when it needs to be; an empty value is passed as
// an empty word. OTHER is read as words (see OptionWords.h), each quoted; a quote left open is
// refused.
CommandResult buildCruncher2Command(const Cruncher2Fields& fields, Interpreter interpreter);
