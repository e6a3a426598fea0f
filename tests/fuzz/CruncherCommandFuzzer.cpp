// Fuzzes the cruncher's command builder: any texts and ticks give the line the page's table
// defines, or exactly the refusal that applies.
#include <string>

#include "BuilderOracle.h"
#include "CruncherCommand.h"
#include "FieldReader.h"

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
// field glued on, " -o" and the output, one space, the inputs.
std::string definedLine(const CruncherFields& f) {
    const OptionRow options[] = {
        {f.sys, " -s", f.sysValue},
        {f.noEffect, " -n ", ""},
        {f.c16, " -4 ", ""},
        {f.backwards, " -r ", ""},
        {f.loadAddress, " -l", f.loadValue},
        {f.maxOffset, " -m", f.maxOffsetValue},
        {f.passes, " -p", f.passesValue},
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
    readTicks(input,
              {&f.sys, &f.noEffect, &f.c16, &f.backwards, &f.loadAddress, &f.maxOffset, &f.passes});
    readTexts(input, {&f.toolPath, &f.inputList, &f.output, &f.sysValue, &f.loadValue,
                      &f.maxOffsetValue, &f.passesValue});
    const bool requiredFieldEmpty = f.toolPath.empty() || f.inputList.empty() || f.output.empty();
    checkBuilderResult(buildCruncherCommand(f), requiredFieldEmpty, kMissingMessage,
                       definedLine(f));
    return 0;
}
