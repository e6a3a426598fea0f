// system() starts "cmd.exe /c LINE". Unless LINE holds exactly two double quotes around the name
// of an existing program, cmd.exe removes the first and the last double quote of a LINE that
// starts with one: "C:\my tools\exo.bat" -o "a b.prg" would lose the quote after "bat" and the
// one at the end. One more pair of quotes around the whole line is what cmd.exe removes instead.
#include "CommandInterpreter.h"

#include <vector>

#include "WindowsApi.h"

std::string lineForSystem(const std::string& commandLine) {
    return "\"" + commandLine + "\"";
}

std::string interpreterPath() {
    std::vector<char> value(MAX_PATH + 1);
    DWORD length = GetEnvironmentVariableA("COMSPEC", value.data(), value.size());
    if (length >= value.size()) {
        value.resize(length);
        length = GetEnvironmentVariableA("COMSPEC", value.data(), value.size());
    }
    if (length > 0 && length < value.size()) {
        return std::string(value.data(), length);
    }
    std::vector<char> folder(MAX_PATH + 1);
    const UINT folderLength = GetSystemDirectoryA(folder.data(), folder.size());
    return std::string(folder.data(), folderLength < folder.size() ? folderLength : 0) +
           "\\cmd.exe";
}

// The interpreter's own name is quoted so that a folder with a space stays one name.
std::string interpreterCommandLine(const std::string& interpreter, const std::string& commandLine) {
    return "\"" + interpreter + "\" /c " + lineForSystem(commandLine);
}
