// Fuzzes the cruncher's command builder: any texts and ticks, for either interpreter, give the
// line the page's table defines, or exactly the refusal that applies.
#include <string>

#include "BuilderOracle.h"
#include "CruncherCommand.h"
#include "FieldReader.h"
#include "ShellQuote.h"

namespace {

// What the user reads when a required field is empty, written out rather than taken from the
// library, so that a change there is caught.
constexpr const char* kMissingMessage = "check Executable path or input file(s) or output file ";

struct OptionRow {
    bool ticked;
    const char* flag;
    std::string value;
};

// The line by the table: the tool, each ticked option in the table's order with its value
// field glued on, quoted for the interpreter, " -o" and the output, one space, the inputs.
std::string definedLine(const CruncherFields& f, Interpreter interpreter) {
    const auto value = [interpreter](const std::string& text) {
        return quoteOptionValue(text, interpreter);
    };
    const OptionRow options[] = {
        {f.sys, " -s", value(f.sysValue)},
        {f.noEffect, " -n ", ""},
        {f.c16, " -4 ", ""},
        {f.backwards, " -r ", ""},
        {f.loadAddress, " -l", value(f.loadValue)},
        {f.maxOffset, " -m", value(f.maxOffsetValue)},
        {f.passes, " -p", value(f.passesValue)},
    };
    std::string line = f.toolPath;
    for (const OptionRow& option : options) {
        if (option.ticked) {
            line += option.flag + option.value;
        }
    }
    return line + " -o" + f.output + " " + f.inputList;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    CruncherFields f;
    bool forCmd = false;
    readTicks(input, {&f.sys, &f.noEffect, &f.c16, &f.backwards, &f.loadAddress, &f.maxOffset,
                      &f.passes, &forCmd});
    const Interpreter interpreter = forCmd ? Interpreter::windowsCmd : Interpreter::posixShell;
    readTexts(input, {&f.toolPath, &f.inputList, &f.output, &f.sysValue, &f.loadValue,
                      &f.maxOffsetValue, &f.passesValue});
    const bool requiredFieldEmpty =
        emptyField(f.toolPath) || emptyField(f.inputList) || emptyField(f.output);
    checkBuilderResult(buildCruncherCommand(f, interpreter), requiredFieldEmpty, kMissingMessage,
                       definedLine(f, interpreter));
    return 0;
}
