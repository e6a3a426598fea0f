// Assembles the cruncher's command line: the tool path, the ticked flags in a fixed order,
// the output and the inputs, every text exactly as typed.
#include "CruncherCommand.h"

#include <string_view>

#include "CommandLimit.h"
#include "FlagAppender.h"

const char* const kCruncherMissingFieldMessage =
    "check Executable path or input file(s) or output file ";

namespace {

bool anyRequiredFieldEmpty(const CruncherFields& fields) {
    return fields.toolPath.empty() || fields.inputList.empty() || fields.output.empty();
}

}  // namespace

CommandResult buildCruncherCommand(const CruncherFields& fields) {
    if (anyRequiredFieldEmpty(fields)) {
        return CommandResult::refusal(kCruncherMissingFieldMessage, Refusal::missingField);
    }
    // The spacing is part of the format: " -n ", " -4 " and " -r " end with a space.
    std::string line = fields.toolPath;
    appendIfTicked(line, fields.sys, " -s", fields.sysValue);
    appendIfTicked(line, fields.noEffect, " -n ");
    appendIfTicked(line, fields.c16, " -4 ");
    appendIfTicked(line, fields.backwards, " -r ");
    appendIfTicked(line, fields.loadAddress, " -l", fields.loadValue);
    appendIfTicked(line, fields.maxOffset, " -m", fields.maxOffsetValue);
    appendIfTicked(line, fields.passes, " -p", fields.passesValue);
    line += " -o" + fields.output;
    line += " " + fields.inputList;
    return commandWithinLimit(std::move(line));
}
