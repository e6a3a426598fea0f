// Reads which files a tool will read and write from the words of its command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "Interpreter.h"

// How a tool reads its words: which options take a value, and how it names its output.
struct ToolRules {
    // Letters of the options that take a value, glued (-ssys) or as the next word (-s sys).
    std::string_view valueOptions{};
    // Words after the tool's name that are neither options nor inputs (a mode, its start).
    std::size_t leadingWords = 0;
    // The letter of the option whose value names the output (it takes a value, whether listed
    // above or not); 0 when the tool names its output itself.
    char outputOption = 0;
    // The output when the output option is not given.
    std::string_view defaultOutput{};
    // Without an output option: what the tool adds to its one input's name for its output.
    std::string_view outputSuffix{};
    // Whether an input may carry ",address" after its name.
    bool inputsTakeAddress = false;
};

// The files a command reads and writes, named as the tool receives them.
struct ToolFiles {
    std::string output;
    std::vector<std::string> inputs;

    bool operator==(const ToolFiles&) const = default;
};

// The files, from the words after the tool's own name; nothing when the words cannot be read
// with certainty: several options in one word, an option without its value, no input.
std::optional<ToolFiles> readToolFiles(const std::vector<std::string>& arguments,
                                       const ToolRules& rules);

// The files of a finished command line: its words as the interpreter splits them, read by the
// tool's rules; nothing when either reading is uncertain.
std::optional<ToolFiles> readCommandFiles(std::string_view line, Interpreter interpreter,
                                          const ToolRules& rules);
