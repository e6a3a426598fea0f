// Message boxes, the file dialog and the process services for the Windows build.
#include "RealServices.h"

#include <cstdlib>
#include <vector>

#include "ApplicationWindow.h"
#include "BoxText.h"
#include "CommandInterpreter.h"
#include "InterpreterProcess.h"
#include "LiveWait.h"
#include "ModulePath.h"
#include "OutputTail.h"
#include "ShellQuote.h"
#include "WindowsApi.h"

namespace {
UINT boxStyle(unsigned flags) {
    const UINT buttons = (flags & box::ButtonMask) == box::OkCancel ? MB_OKCANCEL : MB_OK;
    const UINT icon = (flags & box::IconMask) == box::IconError ? MB_ICONERROR : 0;
    return buttons | icon;
}

// What the tool writes reaches our own standard output and error, when we have them, as it
// would have under system(); a write that fails is dropped.
void passOn(OutputStream stream, std::string_view bytes) {
    HANDLE own =
        GetStdHandle(stream == OutputStream::standardOutput ? STD_OUTPUT_HANDLE : STD_ERROR_HANDLE);
    while (own && own != INVALID_HANDLE_VALUE && !bytes.empty()) {
        DWORD written = 0;
        if (!WriteFile(own, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr) ||
            written == 0) {
            return;
        }
        bytes.remove_prefix(written);
    }
}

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

// Owned by the main form, or by the application window before the form is on screen: the
// owner takes no input while the box is open.
int RealServices::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
    HWND owner = boxOwner();
    const UINT bringToFront = owner && IsWindowVisible(owner) ? 0 : MB_SETFOREGROUND;
    const std::string shown = breakWordsWiderThanTheScreenAllows(text);
    const int pressed =
        MessageBoxA(owner, shown.c_str(), caption.c_str(), boxStyle(flags) | bringToFront);
    honourDeferredClose();
    return pressed == IDCANCEL ? box::IdCancel : box::IdOk;
}

void RealServices::ownerlessBox(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, breakWordsWiderThanTheScreenAllows(text).c_str(), caption.c_str(), MB_OK);
}

// "The command interpreter could not be started." only when the system refuses to start it;
// any exit code after that is the command's, a tool's exit(-1) included.
RunStatus RealServices::runCommand(const std::string& commandLine) {
    const std::string interpreter = interpreterPath();
    InterpreterProcess process;
    if (!process.start(interpreter, interpreterCommandLine(interpreter, commandLine))) {
        return interpreterNotStarted();
    }
    OutputTail tail;
    waitWhileWindowsLive(process, [&tail](OutputStream stream, std::string_view bytes) {
        passOn(stream, bytes);
        tail.append(bytes);
    });
    RunStatus status = runStatusFromExitCode(process.exitCode());
    status.output = tail.text();
    return status;
}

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
