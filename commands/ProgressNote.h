// The note line while a tool runs: which tool, its latest line, and how long it has been running.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "Interpreter.h"

// What a run has to show at a moment: the tool's latest whole line (empty before it wrote one)
// and the whole seconds since it started.
struct ToolProgress {
    std::string line;
    long seconds = 0;

    bool operator==(const ToolProgress&) const = default;
};

// "exomizer: pass 3: optimizing .. (12 s)", within `limit` bytes: a long line is cut, never the
// name or the seconds, and never inside a character of several bytes; "exomizer (3 s)" before
// the tool has written a line.
std::string progressNote(std::string_view toolName, const ToolProgress& progress,
                         std::size_t limit);

// The file name of the tool that a tool path field starts, as the user gave it ("exo.bat",
// "exomizer.exe", "exobasic"); `fallback` when the field cannot be read for certain.
std::string toolNameOf(std::string_view toolPath, Interpreter interpreter,
                       std::string_view separators, std::string_view fallback);
