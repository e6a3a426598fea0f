// Reads a tool's words as its option parser does: options until "--", each value glued to its
// option or in the next word whatever that holds, every other word an input.
#include "ToolFiles.h"

#include "CommandWords.h"

namespace {

bool isOption(const std::string& word) {
    return word.size() >= 2 && word[0] == '-';
}

bool takesValue(char option, const ToolRules& rules) {
    return option == rules.outputOption ||
           rules.valueOptions.find(option) != std::string_view::npos;
}

// An input's name without the load address that may follow it ("game.prg,0x1000").
std::string inputName(const std::string& word, const ToolRules& rules) {
    return rules.inputsTakeAddress ? word.substr(0, word.find(',')) : word;
}

// The output as the tool names it, once its words have been read.
std::optional<ToolFiles> withOutput(std::optional<std::string> given,
                                    std::vector<std::string> inputs, const ToolRules& rules) {
    if (inputs.empty()) {
        return std::nullopt;
    }
    if (rules.outputOption != 0) {
        return ToolFiles{given.value_or(std::string(rules.defaultOutput)), std::move(inputs)};
    }
    if (inputs.size() != 1) {
        return std::nullopt;  // a tool that names its output after its input takes one
    }
    std::string output = inputs.front() + std::string(rules.outputSuffix);
    return ToolFiles{std::move(output), std::move(inputs)};
}

}  // namespace

std::optional<ToolFiles> readToolFiles(const std::vector<std::string>& arguments,
                                       const ToolRules& rules) {
    std::optional<std::string> output;  // the last one given counts
    std::vector<std::string> inputs;
    bool optionsEnded = false;
    for (std::size_t at = rules.leadingWords; at < arguments.size(); ++at) {
        const std::string& word = arguments[at];
        if (optionsEnded || !isOption(word)) {
            inputs.push_back(inputName(word, rules));
        } else if (word == "--") {
            optionsEnded = true;
        } else if (takesValue(word[1], rules)) {
            const bool glued = word.size() > 2;
            if (!glued && ++at == arguments.size()) {
                return std::nullopt;
            }
            if (word[1] == rules.outputOption) {
                output = glued ? word.substr(2) : arguments[at];
            }
        } else if (word.size() > 2) {
            return std::nullopt;  // several flags in one word: tools differ in how they read it
        }
    }
    return withOutput(std::move(output), std::move(inputs), rules);
}

std::optional<ToolFiles> readCommandFiles(std::string_view line, Interpreter interpreter,
                                          const ToolRules& rules) {
    std::optional<std::vector<std::string>> words = splitCommandWords(line, interpreter);
    if (!words || words->empty()) {
        return std::nullopt;
    }
    words->erase(words->begin());  // the tool's own name
    return readToolFiles(*words, rules);
}
