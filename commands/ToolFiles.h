// Reads which files a tool will read and write from the words of its command line.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "InputName.h"
#include "Interpreter.h"

// What a tool does before its run that corvinta can check beforehand: start a program at the
// BASIC start of its target.
enum class BasicStartRule {
    none,
    sysOption,  // cruncher 1.1.x: -s sys, the C64, or with -4 the C16 and Plus/4
    sfxStart,   // cruncher 2.x and 3.x: sfx sys, systrim or basic, the target of -t (64 unless
                // given)
};

// How a tool reads its words: which options take a value, and how it names its output.
struct ToolRules {
    // Letters of the options that take a value, glued (-ssys) or as the next word (-s sys).
    std::string valueOptions{};
    // Words after the tool's name that are neither options nor inputs (a mode, its start).
    std::size_t leadingWords = 0;
    // The letter of the option whose value names the output (it takes a value, whether listed
    // above or not); 0 when the tool names its output itself.
    char outputOption = 0;
    // The output when the output option is not given.
    std::string_view defaultOutput{};
    // Without an output option: what the tool adds to each input's name, as it opens the file
    // (without ",address"), for its output.
    std::string_view outputSuffix{};
    // How the tool reads an input word.
    NameReading inputNames = NameReading::oneComma;
    // Whether the command may reach a later generation too (through a launcher that translates
    // its options), which reads input words in its own way.
    bool mayReachLaterGeneration = false;
    BasicStartRule basicStart = BasicStartRule::none;
};

// The words of a command sorted as the tool sorts them, before any file is looked at.
struct ToolWords {
    std::vector<std::string> leading;  // the mode and its start
    // Each option as given, in order, with its value; a flag has none.
    std::vector<std::pair<char, std::optional<std::string>>> options;
    std::vector<std::string> inputs;    // the input words as the tool receives them
    std::optional<std::string> output;  // the output option's last value, if any

    // The value of the last option LETTER given, if any.
    std::optional<std::string> lastValue(char letter) const;
    bool hasOption(char letter) const;
};

// The files a command reads and writes, named as the tool opens them.
struct ToolFiles {
    std::string output;
    std::vector<std::string> inputs;

    bool operator==(const ToolFiles&) const = default;
};

// Every way the tool may read an input word: the rules' own, and a later generation's.
std::vector<NameReading> inputReadings(const ToolRules& rules);

// The words after the tool's own name, sorted; nothing when they cannot be read with certainty:
// several options in one word, an option without its value, no input.
std::optional<ToolWords> readToolWords(const std::vector<std::string>& arguments,
                                       const ToolRules& rules);

// The words of a command line as the interpreter hands them over (the tool's own name first),
// sorted by the tool's rules; nothing when there are none or the tool's reading is uncertain.
std::optional<ToolWords> toolWordsOf(std::optional<std::vector<std::string>> lineWords,
                                     const ToolRules& rules);

// The words of a finished command line as the interpreter splits them, sorted by the tool's
// rules; nothing when either reading is uncertain.
std::optional<ToolWords> readCommandWords(std::string_view line, Interpreter interpreter,
                                          const ToolRules& rules);

// The files the tool writes: the output option's value or its default, or one beside each
// input, named after the file as the tool opens it (the whole word first where it OPENS).
std::vector<std::string> toolOutputs(const ToolWords& words, const ToolRules& rules,
                                     const FileOpens& opens);

// The one output and the input files (each word read by the rules' own way, the whole name
// first where it OPENS); nothing for a run that writes several outputs.
std::optional<ToolFiles> toolFiles(const ToolWords& words, const ToolRules& rules,
                                   const FileOpens& opens = {});

// Each output the tool writes with the files it is made of: the one output and every input, or
// for a tool that writes one output beside each input, that input alone.
std::vector<ToolFiles> toolFileSets(const ToolWords& words, const ToolRules& rules,
                                    const FileOpens& opens = {});

// readToolWords, then toolFiles.
std::optional<ToolFiles> readToolFiles(const std::vector<std::string>& arguments,
                                       const ToolRules& rules, const FileOpens& opens = {});

// readCommandWords, then toolFiles.
std::optional<ToolFiles> readCommandFiles(std::string_view line, Interpreter interpreter,
                                          const ToolRules& rules, const FileOpens& opens = {});
