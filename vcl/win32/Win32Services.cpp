// Message boxes, the file dialog and the process services for the Windows build.
#include "RealServices.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "ApplicationWindow.h"
#include "CommandInterpreter.h"
#include "ModulePath.h"
#include "ShellQuote.h"
#include "WindowsApi.h"

namespace {
UINT boxStyle(unsigned flags) {
    const UINT buttons = (flags & box::ButtonMask) == box::OkCancel ? MB_OKCANCEL : MB_OK;
    const UINT icon = (flags & box::IconMask) == box::IconError ? MB_ICONERROR : 0;
    return buttons | icon;
}

// Paints what a closed box uncovered before a wait in which the window cannot paint.
void repaintNow() {
    HWND owner = boxOwner();
    if (owner && IsWindowVisible(owner)) {
        RedrawWindow(owner, nullptr, nullptr, RDW_UPDATENOW | RDW_ALLCHILDREN);
    }
}
}  // namespace

// Owned by the main form, or by the application window before the form is on screen: the
// owner takes no input while the box is open.
int RealServices::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
    HWND owner = boxOwner();
    const UINT bringToFront = owner && IsWindowVisible(owner) ? 0 : MB_SETFOREGROUND;
    const int pressed =
        MessageBoxA(owner, text.c_str(), caption.c_str(), boxStyle(flags) | bringToFront);
    return pressed == IDCANCEL ? box::IdCancel : box::IdOk;
}

void RealServices::ownerlessBox(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

RunStatus RealServices::runCommand(const std::string& commandLine) {
    repaintNow();
    errno = 0;
    const int result = std::system(lineForSystem(commandLine).c_str());
    return runStatusFromSystem(result, errno);
}

// "start" returns at once; its empty first argument is the title, so the quoted path is not.
void RealServices::openDocument(const std::string& path) {
    repaintNow();
    const std::string command = "start \"\" notepad \"" + path + "\"";
    [[maybe_unused]] const int started = std::system(lineForSystem(command).c_str());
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
