// Looks at what a name is before opening it, so that a pipe or a device is never read and a
// file is never read beyond what the caller can use.
#include "FileRead.h"

#include <fstream>
#include <system_error>

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kBlockSize = 64 * 1024;
}  // namespace

FileRead readRegularFile(const fs::path& path, std::size_t limit, bool followLinks) {
    std::error_code error;
    const fs::file_status status =
        followLinks ? fs::status(path, error) : fs::symlink_status(path, error);
    if (error || !fs::exists(status)) {
        return {};
    }
    if (!fs::is_regular_file(status)) {
        return {FileRead::Outcome::notRegular};
    }
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        return {};
    }
    FileRead result{FileRead::Outcome::read};
    char block[kBlockSize];
    while (file.read(block, sizeof block) || file.gcount() > 0) {
        result.bytes.append(block, static_cast<std::size_t>(file.gcount()));
        if (result.bytes.size() > limit) {
            return {FileRead::Outcome::larger};
        }
    }
    return file.bad() ? FileRead{FileRead::Outcome::failed} : result;
}
