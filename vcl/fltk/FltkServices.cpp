// The services that are the X11 build's own: the desktop's viewer, files, the program's path,
// quoting for /bin/sh and the file dialog.
#include "PlatformServices.h"

#include <FL/Fl.H>
#include <FL/Fl_File_Chooser.H>
#include <FL/filename.H>
#include <FL/fl_utf8.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

#include "ChooserNames.h"
#include "ChooserPaths.h"
#include "DialogPlaces.h"
#include "FileWithoutWaiting.h"
#include "PrivateFolder.h"
#include "ShellExpansion.h"
#include "ShellQuote.h"
#include "ToolkitPreferences.h"

void RealServices::openDocument(const std::string& path) {
    const std::string command = "xdg-open " + quoteForPosixShell(path) + " >/dev/null 2>&1 &";
    // The viewer runs on its own; how it fares with the file is the viewer's to report.
    [[maybe_unused]] const int started = std::system(command.c_str());
}

bool RealServices::fileExists(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::string RealServices::programPath() {
    std::vector<char> buffer(256);
    for (;;) {
        const ssize_t length = readlink("/proc/self/exe", buffer.data(), buffer.size());
        if (length < 0) {
            return {};
        }
        if (static_cast<std::size_t>(length) < buffer.size()) {
            return std::string(buffer.data(), static_cast<std::size_t>(length));
        }
        buffer.resize(buffer.size() * 2);
    }
}

std::string_view RealServices::pathSeparators() const {
    return "/";
}

std::string RealServices::quoteForInterpreter(const std::string& name) const {
    return quoteForPosixShell(name);
}

Interpreter RealServices::interpreter() const {
    return Interpreter::posixShell;
}

std::optional<std::vector<std::string>> RealServices::commandWords(const std::string& line) const {
    return expandShellWords(line);
}

// A Linux name is its bytes, whatever the locale.
std::filesystem::path RealServices::filePath(const std::string& name) const {
    return name;
}

std::optional<std::filesystem::path> RealServices::makePrivateFolder() const {
    return makePrivateTemporaryFolder();
}

FileRead RealServices::readFile(const std::filesystem::path& path, std::size_t limit,
                                bool followLinks) const {
    return readFileWithoutWaiting(path, limit, followLinks);
}

namespace {
// The chooser works in UTF-8 and shows names on disk converted from the locale's encoding;
// under any other encoding the chosen name goes back to the bytes on disk.
std::string nameOnDisk(const std::string& chosen) {
    const auto length = static_cast<unsigned>(chosen.size());
    if (fl_utf8locale()) {
        return chosen;
    }
    std::vector<char> converted(fl_utf8to_mb(chosen.c_str(), length, nullptr, 0) + 1);
    fl_utf8to_mb(chosen.c_str(), length, converted.data(), static_cast<unsigned>(converted.size()));
    return converted.data();
}

// The chooser's names are absolute once its name field has anchored them. A relative one (typed
// while it lists the file systems) is made absolute against the process's folder, which is where
// the tool would look for it anyway; one longer than the toolkit's buffer stays as it is.
std::string absoluteName(const std::string& name) {
    if (name.empty() || name[0] == '/' || !chooserHolds(name)) {
        return name;
    }
    char absolute[FL_PATH_MAX];
    fl_filename_absolute(absolute, sizeof absolute, name.c_str());
    return absolute;
}

Fl_File_Chooser& theChooser() {
    // Kept for the whole process and never torn down by the run time's exit handlers.
    static auto* chooser = [] {
        keepChooserSettingsInMemory();
        auto* made = new Fl_File_Chooser(".", "*", Fl_File_Chooser::CREATE, "Open");
        mendChooserNames(*made);
        return made;
    }();
    return *chooser;
}
}  // namespace

// One chooser serves every button, so it remembers its folder from one use to the next. It
// accepts a name that does not exist yet, so that an output file can be named.
bool RealServices::chooseFile(std::string& chosen) {
    Fl_File_Chooser* chooser = &theChooser();
    chooser->show();
    std::string places;
    while (chooser->shown()) {
        publishDialogPlaces(*chooser, places);
        Fl::wait();
    }
    if (chooser->count() < 1 || !chooser->value()) {
        return false;
    }
    chosen = nameOnDisk(absoluteName(chooser->value()));
    return true;
}
