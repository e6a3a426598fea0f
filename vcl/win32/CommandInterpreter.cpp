// system() starts "cmd.exe /c LINE". Unless LINE holds exactly two double quotes around the name
// of an existing program, cmd.exe removes the first and the last double quote of a LINE that
// starts with one: "C:\my tools\exo.bat" -o "a b.prg" would lose the quote after "bat" and the
// one at the end. One more pair of quotes around the whole line is what cmd.exe removes instead.
#include "CommandInterpreter.h"

std::string lineForSystem(const std::string& commandLine) {
    return "\"" + commandLine + "\"";
}

// system() returns -1 and sets errno when cmd.exe could not be started; otherwise cmd.exe's exit
// code, which is the command's (a batch file's "exit /b N" included).
RunStatus runStatusFromSystem(int result, int errorNumber) {
    if (result == -1 && errorNumber != 0) {
        return {false, 0, 0};
    }
    return {true, result, 0};
}
