// system() starts "cmd.exe /c LINE". Unless LINE holds exactly two double quotes around the name
// of an existing program, cmd.exe removes the first and the last double quote of a LINE that
// starts with one: "C:\my tools\exo.bat" -o "a b.prg" would lose the quote after "bat" and the
// one at the end. One more pair of quotes around the whole line is what cmd.exe removes instead.
#include "CommandInterpreter.h"

// The interpreter's own name is quoted so that a folder with a space stays one name; the line,
// in its pair of quotes for cmd.exe to remove, reaches it exactly as given.
std::string interpreterCommandLine(const std::string& interpreter, const std::string& commandLine) {
    return "\"" + interpreter + "\" /c \"" + commandLine + "\"";
}

RunStatus runStatusFromExitCode(std::uint32_t exitCode) {
    return {true, static_cast<std::int32_t>(exitCode), 0};
}
