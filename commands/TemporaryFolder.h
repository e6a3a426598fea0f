// A folder of our own in the system's folder for temporary files, removed with all it holds.
#pragma once

#include <filesystem>
#include <optional>

#include "Services.h"

class TemporaryFolder {
  public:
    // A new folder that only its owner can read, made through the services; nothing when none
    // can be made. It goes when the object goes, or when the program ends before that.
    static std::optional<TemporaryFolder> make(const Services& services);
    ~TemporaryFolder();
    TemporaryFolder(TemporaryFolder&& other) noexcept;
    TemporaryFolder(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(const TemporaryFolder&) = delete;
    TemporaryFolder& operator=(TemporaryFolder&&) = delete;

    const std::filesystem::path& path() const { return path_; }

  private:
    explicit TemporaryFolder(std::filesystem::path path) : path_(std::move(path)) {}
    std::filesystem::path path_;
};

// Removes every temporary folder still held, for an end of the program that skips the
// destructors (a signal). An end through exit() removes them by itself.
void removeLeftTemporaryFolders();
