// Tries random names until a new folder can be made under one of them.
#include "UniqueFolder.h"

#include <cstdio>
#include <random>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr int kTries = 16;
}  // namespace

std::optional<fs::path> makeUniqueFolder() {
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
            return path;
        }
    }
    return std::nullopt;
}
