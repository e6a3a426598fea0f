// The narrow interface through which the form and the run flow reach the platform.
// The real implementation lives in the platform layer; tests use a scripted one.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "CommandWords.h"
#include "FileRead.h"
#include "Interpreter.h"
#include "MemoryPicture.h"
#include "UniqueFolder.h"

// Flags of a message box: one button set, optionally an icon and a default button other than
// the first (same bits as the classic API).
namespace box {
constexpr unsigned Ok = 0x0;
constexpr unsigned OkCancel = 0x1;
constexpr unsigned YesNo = 0x4;
constexpr unsigned OkMemory = 0x8;  // OK and "Memory...", where the system's box can show it
constexpr unsigned IconError = 0x10;
constexpr unsigned DefaultButton2 = 0x100;
constexpr unsigned ButtonMask = 0xF;
constexpr unsigned IconMask = 0xF0;
constexpr unsigned DefaultMask = 0xF00;
constexpr int IdOk = 1;      // OK or Return; in an OK-only box also Escape or its close button
constexpr int IdCancel = 2;  // Cancel, Escape or the close button of an OK/Cancel box
constexpr int IdYes = 6;
constexpr int IdNo = 7;
constexpr int IdMemory = 100;  // "Memory..." of an OkMemory box
}  // namespace box

// What became of a command handed to the command interpreter.
struct RunStatus {
    // Written as {started, exitStatus, signal} where nothing was read, as on every path
    // that fails before the command runs.
    RunStatus(bool started = true, int exitStatus = 0, int signal = 0, std::string output = {})
        : started(started), exitStatus(exitStatus), signal(signal), output(std::move(output)) {}

    // The outcome when the system could not start the command interpreter at all.
    static RunStatus notStarted() { return {false, 0, 0}; }

    bool started;                     // false: the interpreter itself could not be started
    int exitStatus;                   // the status the interpreter reported
    int signal;                       // the signal that ended the command, 0 when none did
    std::string output;               // the end of what the command wrote, as ToolOutput shows it
    std::string standardOutputEnd{};  // the last bytes of standard output, as written
    bool stopped = false;             // the user chose to stop the tool during the run
};

class Services {
  public:
    virtual ~Services() = default;

    // A box owned by the application: modal for the program's windows. Returns the button.
    virtual int messageBox(const std::string& text, const std::string& caption, unsigned flags) = 0;
    // A box with no owner window: the main window stays usable meanwhile. Returns the button.
    virtual int ownerlessBox(const std::string& text, const std::string& caption,
                             unsigned flags) = 0;
    // Runs one command line through the command interpreter and waits for it to end. What the
    // command writes goes on to the program's own output; its end comes back in the status.
    virtual RunStatus runCommand(const std::string& commandLine) = 0;
    // Runs a command that corvinta asks on its own (no preview, no report): the window stays
    // alive meanwhile, and the command's whole tree is ended after a few seconds at most.
    virtual RunStatus askTool(const std::string& commandLine) = 0;
    // Opens a document with the desktop's viewer, without waiting.
    virtual void openDocument(const std::string& path) = 0;
    virtual bool fileExists(const std::string& path) = 0;
    // The full path of the program's own executable, as the operating system knows it.
    virtual std::string programPath() = 0;
    // Characters that end a directory in a path on this platform.
    virtual std::string_view pathSeparators() const = 0;
    // A file name written so that the command interpreter passes it on as one argument.
    virtual std::string quoteForInterpreter(const std::string& name) const = 0;
    // The interpreter that runs command lines here, whose rules the commands are written for.
    virtual Interpreter interpreter() const = 0;
    // The words the interpreter hands the command of LINE, its name first (assignments to
    // variables before it left out); nothing when they cannot be told for certain.
    virtual std::optional<std::vector<std::string>> commandWords(const std::string& line) const {
        return splitCommandWords(line, interpreter());
    }
    // A name from a field as the file system takes it: its bytes as they are, unless the system
    // reads 8-bit names in a code page that <filesystem> would not use on its own.
    virtual std::filesystem::path filePath(const std::string& name) const { return name; }
    // A regular file's bytes, at most LIMIT of them, read without ever waiting on a pipe or a
    // device; a symbolic link is followed unless FOLLOW_LINKS is false.
    virtual FileRead readFile(const std::filesystem::path& path, std::size_t limit,
                              bool followLinks = true) const {
        return readRegularFile(path, limit, followLinks);
    }
    // A new folder for temporary files that only its owner can read; nothing when none can be
    // made.
    virtual std::optional<std::filesystem::path> makePrivateFolder() const {
        return makeUniqueFolder();
    }
    // The open-file dialog: true and the chosen full path, or false when cancelled.
    virtual bool chooseFile(std::string& chosen) = 0;
    // Ends the process; a scripted implementation may record the call and return.
    virtual void endProcess(int status) = 0;
    // Shows the picture in a window of its own beside the main window, which stays usable; a
    // picture shown before gives way to it.
    virtual void showMemoryPicture(const MemoryPicture&) {}
};
