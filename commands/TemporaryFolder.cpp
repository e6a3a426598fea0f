// Keeps a list of the folders held, so that whichever way the program ends, none is left.
#include "TemporaryFolder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Never destroyed, so that it still stands when the handlers of exit() run.
std::vector<fs::path>& heldFolders() {
    static auto* held = new std::vector<fs::path>;
    return *held;
}

void removeFolder(const fs::path& path) {
    std::error_code ignored;
    fs::remove_all(path, ignored);  // links inside are removed, never followed
}

void hold(const fs::path& path) {
    [[maybe_unused]] static const int removedAtExit = std::atexit(removeLeftTemporaryFolders);
    heldFolders().push_back(path);
}

void release(const fs::path& path) {
    std::vector<fs::path>& held = heldFolders();
    held.erase(std::remove(held.begin(), held.end(), path), held.end());
}

}  // namespace

std::optional<TemporaryFolder> TemporaryFolder::make(const Services& services) {
    std::optional<fs::path> path = services.makePrivateFolder();
    if (!path) {
        return std::nullopt;
    }
    hold(*path);
    return TemporaryFolder(std::move(*path));
}

TemporaryFolder::~TemporaryFolder() {
    if (!path_.empty()) {
        removeFolder(path_);
        release(path_);
    }
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}

void removeLeftTemporaryFolders() {
    for (const fs::path& path : heldFolders()) {
        removeFolder(path);
    }
    heldFolders().clear();
}
