// Fuzzes the BASIC tool's command builder: any texts and ticks, for either interpreter, give
// the line the page's table defines, or exactly the refusal that applies.
#include <string>

#include "BasicCommand.h"
#include "BuilderOracle.h"
#include "FieldReader.h"
#include "ShellQuote.h"

namespace {

// What the user reads when a required field is empty, written out rather than taken from the
// library, so that a change there is caught.
constexpr const char* kMissingMessage = "check Executable path or input file(s) ";

struct OptionRow {
    bool ticked;
    const char* flag;
    std::string value;
};

// The line by the table: the tool, each ticked option in the table's order (-r before -4 and
// -c), the renumbering value glued to -n, quoted for the interpreter, then one space and the
// inputs.
std::string definedLine(const BasicFields& f, Interpreter interpreter) {
    const OptionRow options[] = {
        {f.renumber, " -n", quoteOptionValue(f.renumberValue, interpreter)},
        {f.extremeRenumber, " -N ", ""},
        {f.packLines, " -p ", ""},
        {f.trampoline, " -t ", ""},
        {f.removeRems, " -r", ""},
        {f.plus4, " -4", ""},
        {f.colourTable, " -c", ""},
    };
    std::string line = f.toolPath;
    for (const OptionRow& option : options) {
        if (option.ticked) {
            line += option.flag + option.value;
        }
    }
    return line + " " + f.inputList;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    BasicFields f;
    bool forCmd = false;
    readTicks(input, {&f.renumber, &f.extremeRenumber, &f.packLines, &f.trampoline, &f.removeRems,
                      &f.plus4, &f.colourTable, &forCmd});
    const Interpreter interpreter = forCmd ? Interpreter::windowsCmd : Interpreter::posixShell;
    readTexts(input, {&f.toolPath, &f.inputList, &f.renumberValue});
    const bool requiredFieldEmpty = emptyField(f.toolPath) || emptyField(f.inputList);
    checkBuilderResult(buildBasicCommand(f, interpreter), requiredFieldEmpty, kMissingMessage,
                       definedLine(f, interpreter));
    return 0;
}
