// Assembles the BASIC tool's command line from the BASIC page's texts and ticks.
#pragma once

#include <string>

#include "CommandResult.h"
#include "Interpreter.h"
#include "ToolFiles.h"

struct BasicFields {
    std::string toolPath{};               // Edit8
    std::string inputList{};              // Edit10
    bool renumber = false;                // b_n
    std::string renumberValue = "10,10";  // Edit9
    bool extremeRenumber = false;         // b_nn
    bool packLines = false;               // b_p
    bool trampoline = false;              // b_t
    bool removeRems = false;              // b_r
    bool plus4 = false;                   // b_t4
    bool colourTable = false;             // b_c
};

extern const char* const kBasicMissingFieldMessage;

// How the BASIC tool reads its command line: it writes <input>.out.prg beside each input.
extern const ToolRules kBasicToolRules;

// Refuses when a required field is empty (or holds only blanks) or the line would exceed the
// command line limit. The renumbering value is quoted for the interpreter that will run the line.
CommandResult buildBasicCommand(const BasicFields& fields, Interpreter interpreter);
