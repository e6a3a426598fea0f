// The program path: read whole however long it is, and the real one names this program.
#include <gtest/gtest.h>

#include <cstring>

#include "ModulePath.h"

namespace {

// Behaves as GetModuleFileNameA does for a module at `path`: cuts it to the buffer and says so
// only by filling the buffer.
std::size_t readAs(const std::string& path, char* buffer, std::size_t size) {
    const std::size_t copied = std::min(path.size(), size - 1);
    std::memcpy(buffer, path.data(), copied);
    buffer[copied] = '\0';
    return path.size() < size ? path.size() : size;
}

TEST(ReadGrowingPath, ReadsPathsOfAnyLengthWhole) {
    for (const std::size_t length : {1u, 259u, 260u, 261u, 1000u, 32767u}) {
        const std::string path = "C:\\" + std::string(length - 1, 'x');
        EXPECT_EQ(readGrowingPath([&](char* b, std::size_t s) { return readAs(path, b, s); }), path)
            << length;
    }
}

TEST(ReadGrowingPath, GivesNothingWhenTheSystemFails) {
    EXPECT_EQ(readGrowingPath([](char*, std::size_t) -> std::size_t { return 0; }), "");
}

TEST(ModulePath, NamesThisProgram) {
    const std::string path = modulePath();
    EXPECT_NE(path.find(":\\"), std::string::npos) << path;
    EXPECT_EQ(path.substr(path.size() - std::strlen("\\win32_backend_tests.exe")),
              "\\win32_backend_tests.exe");
}

}  // namespace
