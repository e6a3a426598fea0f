// GetModuleFileNameA cuts a path that does not fit and says so only by filling the buffer, so
// the buffer doubles until the path comes back shorter than it.
#include "ModulePath.h"

#include <vector>

#include "WindowsApi.h"

namespace {
constexpr std::size_t kFirstSize = MAX_PATH;
}  // namespace

std::string readGrowingPath(const std::function<std::size_t(char*, std::size_t)>& read) {
    for (std::size_t size = kFirstSize; size <= 2 * kLongestPath; size *= 2) {
        std::vector<char> buffer(size);
        const std::size_t length = read(buffer.data(), size);
        if (length == 0) {
            return {};
        }
        if (length < size) {
            return std::string(buffer.data(), length);
        }
    }
    return {};
}

std::string modulePath() {
    return readGrowingPath([](char* buffer, std::size_t size) -> std::size_t {
        return GetModuleFileNameA(nullptr, buffer, static_cast<DWORD>(size));
    });
}
