// Reading a file without waiting on it and without reading more than a bound.
#pragma once

#include <cstddef>
#include <filesystem>
#include <string>

// What reading a file gave.
struct FileRead {
    enum class Outcome {
        read,        // BYTES holds the whole file
        cannotOpen,  // no such file, or no permission
        notRegular,  // a pipe, a device, a folder, a link not to be followed...: not read
        larger,      // a regular file with more bytes than the bound: not read
        failed,      // reading stopped on an error
    };
    Outcome outcome = Outcome::cannotOpen;
    std::string bytes{};

    // Whether the file opens for reading at all, as a tool would open it.
    bool opens() const { return outcome != Outcome::cannotOpen; }
};

// The portable reading: a regular file, as its status says, read in blocks up to LIMIT bytes.
// A link is followed unless FOLLOW_LINKS is false.
FileRead readRegularFile(const std::filesystem::path& path, std::size_t limit, bool followLinks);
