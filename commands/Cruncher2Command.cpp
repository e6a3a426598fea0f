// Assembles the 2.x/3.x cruncher's command line: the tool path, the mode, the options of that
// mode in a fixed order, the other options word by word, the output and, after "--", the inputs
// as typed. Each value is a word of its own, so that the tool never takes the next option for it.
#include "Cruncher2Command.h"

#include <optional>

#include "CommandLimit.h"
#include "CruncherCommand.h"
#include "FlagAppender.h"
#include "OptionWords.h"
#include "RequiredField.h"
#include "ShellQuote.h"

// The BASIC starts as 2.0.11 and 3.1.1 report them when nothing is loaded there.
const std::vector<Cruncher2Target> kCruncher2Targets = {
    {"C64 (64)", "64", false, 0x0801, "the C64", TargetBasic::sysLine},
    {"C16 (16)", "16", false, 0x1001, "the C16", TargetBasic::sysLine},
    {"Plus/4 (4)", "4", false, 0x1001, "the Plus/4", TargetBasic::sysLine},
    {"VIC-20 (20)", "20", false, 0x1001, "the unexpanded VIC-20", TargetBasic::sysLine},
    {"VIC-20 +3 kB (23)", "23", false, 0x0401, "the VIC-20 +3 kB", TargetBasic::sysLine},
    {"VIC-20 +32 kB (52)", "52", false, 0x1201, "the VIC-20 +32 kB", TargetBasic::sysLine},
    {"VIC-20 +3 kB +32 kB (55)", "55", false, 0x1201, "the VIC-20 +3 kB +32 kB",
     TargetBasic::sysLine},
    {"C128 (128)", "128", false, 0x1C01, "the C128", TargetBasic::sysLine},
    {"Apple II+/IIe (162)", "162", false, 0x0801, "the Apple II+/IIe", TargetBasic::otherToken},
    {"Atari 400/800/XL/XE (168)", "168", false, 0x2000, "the Atari 400/800/XL/XE",
     TargetBasic::noBasicRun},
    {"Oric (1)", "1", false, 0x0501, "the Oric", TargetBasic::otherToken},
    {"C65 (65), 3.x", "65", true, 0x2001, "the C65", TargetBasic::sysLine},
    {"PET 4032 (4032)", "4032", false, 0x0401, "the PET 4032", TargetBasic::sysLine, false},
    {"BBC Micro B (48075), 3.x", "48075", true, 0x1902, "the BBC Micro B", TargetBasic::noBasicRun},
};

const std::vector<Cruncher2Effect> kCruncher2Effects = {
    {"border flash", ""},     {"none", "-n"},           {"fast effect 1", "-x1"},
    {"fast effect 2", "-x2"}, {"fast effect 3", "-x3"},
};

const char* const kEmptyStartMessage =
    "The start field is empty: give sys, systrim, basic, bin or the address to jump to. Nothing "
    "was run.";

std::size_t effectForTarget(std::size_t target, std::size_t effect) {
    const bool borderless =
        target < kCruncher2Targets.size() && !kCruncher2Targets[target].hasBorder;
    return borderless ? kNoEffect : effect;
}

const char* modeWord(Cruncher2Mode mode) {
    switch (mode) {
        case Cruncher2Mode::sfx:
            return "sfx";
        case Cruncher2Mode::mem:
            return "mem";
        case Cruncher2Mode::level:
            return "level";
        case Cruncher2Mode::raw:
            return "raw";
    }
    return "sfx";
}

std::string Cruncher2Fields::valueIn(std::string_view field) const {
    const auto typed = values.find(field);
    return typed != values.end() ? typed->second : cruncher2OptionOf(field).defaultValue;
}

ToolRules cruncher2ToolRules(Cruncher2Mode mode) {
    ToolRules rules{
        .valueOptions = cruncher2ValueLetters(mode),
        .leadingWords = 1,
        .outputOption = 'o',
        .defaultOutput = "a.out",
        .inputNames = NameReading::commaOrAt,
    };
    if (mode == Cruncher2Mode::sfx) {
        rules.leadingWords = 2;  // the mode and the start
        rules.basicStart = BasicStartRule::sfxStart;
    }
    return rules;
}

namespace {

bool anyRequiredFieldEmpty(const Cruncher2Fields& fields) {
    return holdsNothing(fields.toolPath) || holdsNothing(fields.inputList) ||
           holdsNothing(fields.output);
}

// A value as one word of the line: quoted only when the interpreter needs it, and an empty
// value as an empty word, so that the tool judges the empty value itself instead of taking the
// next option for it.
std::string valueWord(const std::string& value, Interpreter interpreter) {
    if (value.empty()) {
        return interpreter == Interpreter::posixShell ? "''" : "\"\"";
    }
    return quoteOptionValue(value, interpreter);
}

template <typename T>
const T& chosenOrFirst(const std::vector<T>& items, std::size_t index) {
    return index < items.size() ? items[index] : items.front();
}

void appendSfxOptions(std::string& line, const Cruncher2Fields& fields, Interpreter interpreter) {
    line += ' ';
    line += valueWord(fields.start, interpreter);
    line += " -t";
    line += chosenOrFirst(kCruncher2Targets, fields.target).number;
    const std::string flag = chosenOrFirst(kCruncher2Effects, fields.effect).flag;
    appendIfTicked(line, !flag.empty(), " ", flag);
    line += decruncherWords(fields.decruncher, interpreter);
}

bool startTakenIn(Cruncher2Mode mode) {
    return takenIn(cruncher2OptionOf("Edit14"), mode);
}

// The boxes of the fields' mode only, in the table's order: a box of another mode may stay
// ticked, unseen.
void appendOptions(std::string& line, const Cruncher2Fields& fields, Interpreter interpreter) {
    if (startTakenIn(fields.mode)) {
        appendSfxOptions(line, fields, interpreter);
    }
    for (const Cruncher2Option& option : kCruncher2Options) {
        const bool offered = *option.tickControl != '\0';
        if (!offered || !takenIn(option, fields.mode) || !fields.isTicked(option.tickControl)) {
            continue;
        }
        line += ' ';
        line += option.word;
        if (*option.valueControl != '\0') {
            line += ' ';
            line += valueWord(fields.valueIn(option.valueControl), interpreter);
        }
    }
}

// Why the page's fields cannot make a line the tool can take, or nothing.
std::optional<CommandResult> refusalOf(const Cruncher2Fields& fields) {
    if (anyRequiredFieldEmpty(fields)) {
        return CommandResult::refusal(kCruncherMissingFieldMessage, Refusal::missingField);
    }
    if (startTakenIn(fields.mode) && holdsNothing(fields.start)) {
        return CommandResult::refusal(kEmptyStartMessage, Refusal::missingField);
    }
    if (startTakenIn(fields.mode) && !decruncherConflict(fields.decruncher).empty()) {
        return CommandResult::refusal(decruncherConflict(fields.decruncher),
                                      Refusal::unreadableField);
    }
    const char unclosed = readOptionWords(fields.otherOptions).unclosedQuote;
    if (unclosed != '\0') {
        return CommandResult::refusal(unclosedQuoteMessage(unclosed), Refusal::unreadableField);
    }
    return std::nullopt;
}

}  // namespace

CommandResult buildCruncher2Command(const Cruncher2Fields& fields, Interpreter interpreter) {
    if (std::optional<CommandResult> refusal = refusalOf(fields)) {
        return *refusal;
    }
    std::string line = fields.toolPath + " " + modeWord(fields.mode);
    appendOptions(line, fields, interpreter);
    line += optionWordsForInterpreter(fields.otherOptions, interpreter).value_or("");
    line += " -o " + fields.output;
    line += " -- " + fields.inputList;
    return commandWithinLimit(std::move(line));
}
