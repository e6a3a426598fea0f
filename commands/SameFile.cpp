// Compares two file names through the file system.
#include "SameFile.h"

#include <optional>
#include <system_error>

namespace fs = std::filesystem;

namespace {

std::optional<fs::path> resolved(const fs::path& name) {
    std::error_code error;
    // weakly_canonical accepts a path whose end does not exist yet, so an output still to be
    // written can be compared.
    fs::path path = fs::weakly_canonical(fs::absolute(name, error), error);
    if (error) {
        return std::nullopt;
    }
    return path;
}

}  // namespace

bool sameFile(const fs::path& first, const fs::path& second) {
    std::error_code error;
    if (fs::exists(first, error) && fs::exists(second, error)) {
        const bool same = fs::equivalent(first, second, error);
        return same && !error;
    }
    const std::optional<fs::path> left = resolved(first);
    const std::optional<fs::path> right = resolved(second);
    // Two empty optionals would compare equal, so both must hold a path before the paths are
    // compared.
    return left && right && *left == *right;
}
