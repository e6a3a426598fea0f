// What the program learns from its own path: its folder, the default tool paths, its name check.
#pragma once

#include <string>
#include <string_view>

#include "Interpreter.h"

// The path up to and including its last separator; empty when it has none.
std::string directoryOf(const std::string& path, std::string_view separators);
// The file name without directory and without its extension.
std::string fileNameStem(const std::string& path, std::string_view separators);
// True when the program's file name, less its extension, is exactly "corvinta".
bool hasOwnName(const std::string& programPath, std::string_view separators);

extern const char* const kRenameMessage;
extern const char* const kCruncherLauncher;  // "exo.bat"
extern const char* const kBasicLauncher;     // "exob.bat"
// The file name of the 2.x page's tool where this interpreter runs commands: "exomizer", or
// "exomizer.exe" on Windows.
const char* cruncher2ToolName(Interpreter interpreter);
