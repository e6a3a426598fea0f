// Assembles the command line of the cruncher generations 2.x and 3.x from the 2.x page's texts,
// ticks and choices.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

#include "CommandResult.h"
#include "Interpreter.h"
#include "ToolFiles.h"

// The four modes the 2.x and 3.x crunchers take as their first word.
enum class Cruncher2Mode { sfx, mem, level, raw };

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

// The options that belong to some modes only; every other option belongs to every mode.
enum class Cruncher2ModeOption {
    start,
    target,
    effect,
    load,
    forward,
    backwards,
    reverse,
    decrunch
};
bool belongsToMode(Cruncher2ModeOption option, Cruncher2Mode mode);

struct Cruncher2Fields {
    std::string toolPath{};   // Edit11
    std::string inputList{};  // Edit12
    std::string output{};     // Edit13
    Cruncher2Mode mode = Cruncher2Mode::sfx;
    std::string start = "sys";       // Edit14
    std::size_t target = 0;          // index into kCruncher2Targets
    std::size_t effect = 0;          // index into kCruncher2Effects
    bool load = false;               // load2
    std::string loadValue = "none";  // Edit15
    bool forward = false;
    bool backwards = false;
    bool reverse = false;
    bool decrunch = false;
    bool compat = false;
    bool speed = false;
    bool maxOffset = false;  // maxoffset
    std::string maxOffsetValue = "65535";
    bool maxLength = false;  // maxlength
    std::string maxLengthValue = "65535";
    bool passes = false;  // passes2
    std::string passesValue = "100";
    std::string otherOptions{};  // Edit16
};

// How the 2.x/3.x cruncher reads its command line in MODE (for the overwrite check).
ToolRules cruncher2ToolRules(Cruncher2Mode mode);

// The refusal of an sfx command whose start field is empty or blank (the tools crash on it).
extern const char* const kEmptyStartMessage;

// TOOL MODE [START] [OPTIONS] [OTHER] -o OUTPUT -- INPUTS, refused like the cruncher page's
// builder (same missing-field message, same length limit). The options stand in a fixed order:
// START -t<number> EFFECT, -l VALUE, -f, -b, -r, -d, -c, -C, -m VALUE, -M VALUE, -p VALUE; an
// option of another mode never enters. Every value (the start included) is a word of its own,
// quoted for the interpreter only when it needs to be; an empty value is passed as an empty word.
// OTHER is read as words (see OptionWords.h), each quoted; a quote left open is refused.
CommandResult buildCruncher2Command(const Cruncher2Fields& fields, Interpreter interpreter);
