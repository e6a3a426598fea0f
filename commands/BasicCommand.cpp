// Assembles the BASIC tool's command line: the tool path, the ticked flags in a fixed order
// and the inputs, every text as typed but the renumbering value, which is quoted so that the
// tool receives it as typed.
#include "BasicCommand.h"

#include <string_view>

#include "CommandLimit.h"
#include "FlagAppender.h"
#include "RequiredField.h"
#include "ShellQuote.h"

const char* const kBasicMissingFieldMessage = "check Executable path or input file(s) ";

// It writes <name>.out.prg for each input in turn, named as it opened the file.
const ToolRules kBasicToolRules = {.valueOptions = "sn", .outputSuffix = ".out.prg"};

CommandResult buildBasicCommand(const BasicFields& fields, Interpreter interpreter) {
    if (holdsNothing(fields.toolPath) || holdsNothing(fields.inputList)) {
        return CommandResult::refusal(kBasicMissingFieldMessage, Refusal::missingField);
    }
    // -r comes before -4 and -c, unlike the order of the boxes on the page.
    std::string line = fields.toolPath;
    appendIfTicked(line, fields.renumber, " -n",
                   quoteOptionValue(fields.renumberValue, interpreter));
    appendIfTicked(line, fields.extremeRenumber, " -N ");
    appendIfTicked(line, fields.packLines, " -p ");
    appendIfTicked(line, fields.trampoline, " -t ");
    appendIfTicked(line, fields.removeRems, " -r");
    appendIfTicked(line, fields.plus4, " -4");
    appendIfTicked(line, fields.colourTable, " -c");
    line += " " + fields.inputList;
    return commandWithinLimit(std::move(line));
}
