// Message boxes, the file dialog and the process services for the Windows build.
#include "Win32Services.h"

#include <cerrno>
#include <cstdlib>
#include <vector>

#include "ApplicationWindow.h"
#include "CommandInterpreter.h"
#include "ModulePath.h"
#include "PlatformServices.h"
#include "ShellQuote.h"
#include "WindowsApi.h"

namespace {
constexpr std::size_t kLongestPath = 32768;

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
int Win32Services::messageBox(const std::string& text, const std::string& caption, unsigned flags) {
    HWND owner = boxOwner();
    const UINT bringToFront = owner && IsWindowVisible(owner) ? 0 : MB_SETFOREGROUND;
    const int pressed =
        MessageBoxA(owner, text.c_str(), caption.c_str(), boxStyle(flags) | bringToFront);
    return pressed == IDCANCEL ? box::IdCancel : box::IdOk;
}

void Win32Services::ownerlessBox(const std::string& text, const std::string& caption) {
    MessageBoxA(nullptr, text.c_str(), caption.c_str(), MB_OK);
}

RunStatus Win32Services::runCommand(const std::string& commandLine) {
    repaintNow();
    errno = 0;
    const int result = std::system(lineForSystem(commandLine).c_str());
    return runStatusFromSystem(result, errno);
}

// "start" returns at once; its empty first argument is the title, so the quoted path is not.
void Win32Services::openDocument(const std::string& path) {
    repaintNow();
    const std::string command = "start \"\" notepad \"" + path + "\"";
    [[maybe_unused]] const int started = std::system(lineForSystem(command).c_str());
}

bool Win32Services::fileExists(const std::string& path) {
    const DWORD attributes = GetFileAttributesA(path.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && !(attributes & FILE_ATTRIBUTE_DIRECTORY);
}

std::string Win32Services::programPath() {
    return modulePath();
}

std::string Win32Services::quoteForInterpreter(const std::string& name) const {
    return quoteForWindowsCmd(name);
}

// The system's open dialog with its defaults: no filter, no title, and a name that does not
// exist yet is accepted, so that an output file can be named.
bool Win32Services::chooseFile(std::string& chosen) {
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

void Win32Services::endProcess(int status) {
    std::exit(status);
}

Services& realPlatformServices() {
    static Win32Services services;
    return services;
}
