// Compares every file a run writes with every file it reads, so that no input is lost, even
// one that a tool writing one output per input reaches only after writing over it.
#include "OutputOverInput.h"

#include "LoadedInput.h"
#include "SameFile.h"

std::optional<std::string> describeOutputOverInput(const Services& services, const ToolWords& words,
                                                   const ToolRules& rules) {
    const FileOpens opens = opensThrough(services);
    std::vector<std::filesystem::path> inputs;
    for (const std::string& word : words.inputs) {
        for (const NameReading reading : inputReadings(rules)) {
            inputs.push_back(services.filePath(readInputName(word, reading, opens).file));
        }
    }
    for (const std::string& output : toolOutputs(words, rules, opens)) {
        const std::filesystem::path written = services.filePath(output);
        for (const std::filesystem::path& input : inputs) {
            if (sameFile(written, input)) {
                return "The output file is also an input: " + output + ". Nothing was run.";
            }
        }
    }
    return std::nullopt;
}
