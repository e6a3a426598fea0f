// Checks and refusals shared by the mends of the file chooser's name field and file list.
#include "ChooserPaths.h"

#include <sys/stat.h>

#include "MessageBox.h"
#include "Services.h"

bool isFolder(const std::string& path) {
    struct stat info {};
    return stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

void refuseLongFolder(const std::string& path) {
    std::string folder = path;
    while (folder.size() > 1 && folder.back() == '/') {
        folder.pop_back();
    }
    showMessageBox("The path of this folder is " + std::to_string(folder.size()) +
                       " bytes long; the file dialog can open folders of at most " +
                       std::to_string(kChooserPathLimit) + " bytes.",
                   "Error", box::Ok | box::IconError, BoxModality::Application);
}
