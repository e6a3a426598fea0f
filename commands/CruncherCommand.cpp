// Assembles the cruncher's command line: the tool path, the ticked flags in a fixed order,
// the output and the inputs, every text as typed but the option values, which are quoted so
// that the tool receives them as typed.
#include "CruncherCommand.h"

#include <string_view>

#include "CommandLimit.h"
#include "FlagAppender.h"
#include "RequiredField.h"
#include "ShellQuote.h"

const char* const kCruncherMissingFieldMessage =
    "check Executable path or input file(s) or output file ";

// exo.bat hands these words to the 1.1.x cruncher as they are, or translated to a later one.
const ToolRules kCruncherToolRules = {
    .valueOptions = "slmpo",
    .outputOption = 'o',
    .defaultOutput = "a.prg",
    .inputNames = NameReading::oneComma,
    .mayReachLaterGeneration = true,
    .basicStart = BasicStartRule::sysOption,
};

namespace {

bool anyRequiredFieldEmpty(const CruncherFields& fields) {
    return holdsNothing(fields.toolPath) || holdsNothing(fields.inputList) ||
           holdsNothing(fields.output);
}

}  // namespace

CommandResult buildCruncherCommand(const CruncherFields& fields, Interpreter interpreter) {
    if (anyRequiredFieldEmpty(fields)) {
        return CommandResult::refusal(kCruncherMissingFieldMessage, Refusal::missingField);
    }
    // The spacing is part of the format: " -n ", " -4 " and " -r " end with a space.
    const auto value = [interpreter](const std::string& text) {
        return quoteOptionValue(text, interpreter);
    };
    std::string line = fields.toolPath;
    appendIfTicked(line, fields.sys, " -s", value(fields.sysValue));
    appendIfTicked(line, fields.noEffect, " -n ");
    appendIfTicked(line, fields.c16, " -4 ");
    appendIfTicked(line, fields.backwards, " -r ");
    appendIfTicked(line, fields.loadAddress, " -l", value(fields.loadValue));
    appendIfTicked(line, fields.maxOffset, " -m", value(fields.maxOffsetValue));
    appendIfTicked(line, fields.passes, " -p", value(fields.passesValue));
    line += " -o" + fields.output;
    line += " " + fields.inputList;
    return commandWithinLimit(std::move(line));
}
