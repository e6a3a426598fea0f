// Splits the program's own path into its folder and its name, for the defaults and the name check.
#include "ProgramPath.h"

const char* const kRenameMessage =
    " executable must be renamed back to corvinta.exe in order to run!";
const char* const kCruncherLauncher = "exo.bat";
const char* const kBasicLauncher = "exob.bat";

const char* cruncher2ToolName(Interpreter interpreter) {
    return interpreter == Interpreter::windowsCmd ? "exomizer.exe" : "exomizer";
}

namespace {

constexpr std::string_view kOwnName = "corvinta";

// The position just after the last separator: where the file name starts.
std::size_t fileNameStart(const std::string& path, std::string_view separators) {
    const std::size_t lastSeparator = path.find_last_of(separators);
    return lastSeparator == std::string::npos ? 0 : lastSeparator + 1;
}

}  // namespace

std::string directoryOf(const std::string& path, std::string_view separators) {
    return path.substr(0, fileNameStart(path, separators));
}

std::string fileNameStem(const std::string& path, std::string_view separators) {
    const std::string fileName = path.substr(fileNameStart(path, separators));
    // The extension starts at the last dot of the file name; a dot in a folder name is no
    // extension.
    return fileName.substr(0, fileName.rfind('.'));
}

bool hasOwnName(const std::string& programPath, std::string_view separators) {
    return fileNameStem(programPath, separators) == kOwnName;
}
