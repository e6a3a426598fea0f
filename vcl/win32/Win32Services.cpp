// The services that are the Windows build's own: Notepad, files, the program's path, quoting
// for cmd.exe and the system's open dialog.
#include "PlatformServices.h"

#include <cstdlib>
#include <vector>

#include "ApplicationWindow.h"
#include "CmdVariables.h"
#include "ModulePath.h"
#include "ShellQuote.h"
#include "WindowsApi.h"

namespace {
// Starts a program that has windows of its own and does not wait for it.
void startProgram(std::string commandLine) {
    STARTUPINFOA startup{};
    startup.cb = sizeof startup;
    PROCESS_INFORMATION child{};
    if (CreateProcessA(nullptr, commandLine.data(), nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                       &startup, &child)) {
        CloseHandle(child.hThread);
        CloseHandle(child.hProcess);
    }
}
}  // namespace

// Notepad has windows of its own: started directly, no console shows. How it fares with the
// file is its own to report.
void RealServices::openDocument(const std::string& path) {
    startProgram("notepad.exe \"" + path + "\"");
}

bool RealServices::fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string RealServices::programPath() {
    return modulePath();
}

std::string_view RealServices::pathSeparators() const {
    return "\\/";
}

std::string RealServices::quoteForInterpreter(const std::string& name) const {
    return quoteForWindowsCmd(name);
}

Interpreter RealServices::interpreter() const {
    return Interpreter::windowsCmd;
}

// The C runtime looks variables up as the system does, whatever the case of the name.
std::optional<std::vector<std::string>> RealServices::commandWords(const std::string& line) const {
    const std::optional<std::string> expanded =
        expandCmdVariables(line, [](const std::string& name) -> std::optional<std::string> {
            const char* value = std::getenv(name.c_str());
            return value ? std::optional<std::string>(value) : std::nullopt;
        });
    return expanded ? splitCommandWords(*expanded, Interpreter::windowsCmd) : std::nullopt;
}

// A pipe on Windows has a name of its own (\\.\pipe\...), which the status shows as no
// regular file: the portable reading never opens one.
FileRead RealServices::readFile(const std::filesystem::path& path, std::size_t limit,
                                bool followLinks) const {
    return readRegularFile(path, limit, followLinks);
}

// The folder for temporary files is the one GetTempPath names.
std::optional<std::filesystem::path> RealServices::makePrivateFolder() const {
    return makeUniqueFolder();
}

// The fields hold text in the system's code page, as the A functions and cmd.exe read it; the
// C++ library would take narrow names in its own encoding, which differs beyond ASCII.
std::filesystem::path RealServices::filePath(const std::string& name) const {
    const int bytes = static_cast<int>(name.size());
    const int characters = MultiByteToWideChar(CP_ACP, 0, name.data(), bytes, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(characters), L'\0');
    MultiByteToWideChar(CP_ACP, 0, name.data(), bytes, wide.data(), characters);
    return wide;
}

// The system's open dialog with its defaults: no filter, no title, and a name that does not
// exist yet is accepted, so that an output file can be named.
bool RealServices::chooseFile(std::string& chosen) {
    std::vector<char> name(kLongestPath, '\0');
    OPENFILENAMEA dialog{};
    dialog.lStructSize = sizeof dialog;
    dialog.hwndOwner = boxOwner();
    dialog.lpstrFile = name.data();
    dialog.nMaxFile = static_cast<DWORD>(name.size());
    dialog.Flags = OFN_EXPLORER | OFN_HIDEREADONLY | OFN_ENABLESIZING;
    if (!GetOpenFileNameA(&dialog)) {
        return false;
    }
    chosen = name.data();
    return true;
}
