// Assembles the cruncher's command line from the cruncher page's texts and ticks.
#pragma once

#include <string>

#include "CommandResult.h"
#include "Interpreter.h"
#include "ToolFiles.h"

struct CruncherFields {
    std::string toolPath{};   // Edit1
    std::string inputList{};  // Edit2
    std::string output{};     // Edit3
    bool sys = true;
    std::string sysValue = "sys";  // Edit4
    bool noEffect = false;
    bool c16 = false;
    bool backwards = false;  // r
    bool loadAddress = false;
    std::string loadValue = "auto";  // Edit7
    bool maxOffset = false;
    std::string maxOffsetValue = "1024";  // Edit5
    bool passes = false;
    std::string passesValue = "5";  // Edit6
};

extern const char* const kCruncherMissingFieldMessage;

// How the cruncher of generation 1.1.x, which the page speaks, reads its command line.
extern const ToolRules kCruncherToolRules;

// Refuses when a required field is empty (or holds only blanks) or the line would exceed the
// command line limit. The option values are quoted for the interpreter that will run the line.
CommandResult buildCruncherCommand(const CruncherFields& fields, Interpreter interpreter);
