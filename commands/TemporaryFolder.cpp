// Makes the folder with a random name: creating a folder fails when the name is taken, so the
// folder is ours alone, and what a tool writes into it cannot land on anyone else's file.
#include "TemporaryFolder.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr int kTries = 16;
}  // namespace

std::optional<TemporaryFolder> TemporaryFolder::make() {
    std::error_code error;
    const fs::path base = fs::temp_directory_path(error);
    if (error) {
        return std::nullopt;
    }
    std::random_device random;
    for (int attempt = 0; attempt < kTries; ++attempt) {
        char name[sizeof "corvinta-0123456789abcdef"];
        std::snprintf(name, sizeof name, "corvinta-%08x%08x", random(), random());
        const fs::path path = base / name;
        if (fs::create_directory(path, error)) {
            fs::permissions(path, fs::perms::owner_all, error);
            return TemporaryFolder(path);
        }
    }
    return std::nullopt;
}

TemporaryFolder::~TemporaryFolder() {
    if (!path_.empty()) {
        std::error_code ignored;
        fs::remove_all(path_, ignored);
    }
}

TemporaryFolder::TemporaryFolder(TemporaryFolder&& other) noexcept : path_(std::move(other.path_)) {
    other.path_.clear();
}
