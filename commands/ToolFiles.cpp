// Reads a tool's words as its option parser does: options until "--", each value glued to its
// option or in the next word whatever that holds, every other word an input.
#include "ToolFiles.h"

#include <algorithm>

#include "CommandWords.h"

namespace {

bool isOption(const std::string& word) {
    return word.size() >= 2 && word[0] == '-';
}

bool takesValue(char option, const ToolRules& rules) {
    return option == rules.outputOption || rules.valueOptions.find(option) != std::string::npos;
}

}  // namespace

std::optional<std::string> ToolWords::lastValue(char letter) const {
    const auto found = std::find_if(options.rbegin(), options.rend(), [letter](const auto& option) {
        return option.first == letter;
    });
    return found == options.rend() ? std::nullopt : found->second;
}

bool ToolWords::hasOption(char letter) const {
    return std::any_of(options.begin(), options.end(),
                       [letter](const auto& option) { return option.first == letter; });
}

std::vector<NameReading> inputReadings(const ToolRules& rules) {
    std::vector<NameReading> readings = {rules.inputNames};
    if (rules.mayReachLaterGeneration && rules.inputNames != NameReading::commaOrAt) {
        readings.push_back(NameReading::commaOrAt);
    }
    return readings;
}

std::optional<ToolWords> readToolWords(const std::vector<std::string>& arguments,
                                       const ToolRules& rules) {
    ToolWords words;
    const std::size_t leading = std::min(rules.leadingWords, arguments.size());
    words.leading.assign(arguments.begin(), arguments.begin() + leading);
    bool optionsEnded = false;
    for (std::size_t at = leading; at < arguments.size(); ++at) {
        const std::string& word = arguments[at];
        if (optionsEnded || !isOption(word)) {
            words.inputs.push_back(word);
        } else if (word == "--") {
            optionsEnded = true;
        } else if (takesValue(word[1], rules)) {
            const bool glued = word.size() > 2;
            if (!glued && ++at == arguments.size()) {
                return std::nullopt;
            }
            words.options.emplace_back(word[1], glued ? word.substr(2) : arguments[at]);
        } else if (word.size() > 2) {
            return std::nullopt;  // several flags in one word: tools differ in how they read it
        } else {
            words.options.emplace_back(word[1], std::nullopt);
        }
    }
    if (words.inputs.empty()) {
        return std::nullopt;
    }
    if (rules.outputOption != 0) {
        words.output = words.lastValue(rules.outputOption);
    }
    return words;
}

std::optional<ToolWords> toolWordsOf(std::optional<std::vector<std::string>> lineWords,
                                     const ToolRules& rules) {
    if (!lineWords || lineWords->empty()) {
        return std::nullopt;
    }
    lineWords->erase(lineWords->begin());  // the tool's own name
    return readToolWords(*lineWords, rules);
}

std::optional<ToolWords> readCommandWords(std::string_view line, Interpreter interpreter,
                                          const ToolRules& rules) {
    return toolWordsOf(splitCommandWords(line, interpreter), rules);
}

std::vector<std::string> toolOutputs(const ToolWords& words, const ToolRules& rules,
                                     const FileOpens& opens) {
    if (rules.outputOption != 0) {
        return {words.output.value_or(std::string(rules.defaultOutput))};
    }
    std::vector<std::string> outputs;
    for (const std::string& input : words.inputs) {
        outputs.push_back(readInputName(input, rules.inputNames, opens).file +
                          std::string(rules.outputSuffix));
    }
    return outputs;
}

std::optional<ToolFiles> toolFiles(const ToolWords& words, const ToolRules& rules,
                                   const FileOpens& opens) {
    const std::vector<std::string> outputs = toolOutputs(words, rules, opens);
    if (outputs.size() != 1) {
        return std::nullopt;
    }
    ToolFiles files{outputs.front(), {}};
    for (const std::string& input : words.inputs) {
        files.inputs.push_back(readInputName(input, rules.inputNames, opens).file);
    }
    return files;
}

std::vector<ToolFiles> toolFileSets(const ToolWords& words, const ToolRules& rules,
                                    const FileOpens& opens) {
    if (const std::optional<ToolFiles> one = toolFiles(words, rules, opens)) {
        return {*one};
    }
    std::vector<ToolFiles> sets;
    const std::vector<std::string> outputs = toolOutputs(words, rules, opens);
    for (std::size_t at = 0; at < outputs.size() && at < words.inputs.size(); ++at) {
        sets.push_back(
            {outputs[at], {readInputName(words.inputs[at], rules.inputNames, opens).file}});
    }
    return sets;
}

std::optional<ToolFiles> readToolFiles(const std::vector<std::string>& arguments,
                                       const ToolRules& rules, const FileOpens& opens) {
    const std::optional<ToolWords> words = readToolWords(arguments, rules);
    return words ? toolFiles(*words, rules, opens) : std::nullopt;
}

std::optional<ToolFiles> readCommandFiles(std::string_view line, Interpreter interpreter,
                                          const ToolRules& rules, const FileOpens& opens) {
    const std::optional<ToolWords> words = readCommandWords(line, interpreter, rules);
    return words ? toolFiles(*words, rules, opens) : std::nullopt;
}
