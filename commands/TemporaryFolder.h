// A folder of our own in the system's folder for temporary files, removed with all it holds.
#pragma once

#include <filesystem>
#include <optional>

class TemporaryFolder {
  public:
    // A new folder with a name no other holds, readable by its owner only; nothing when none
    // can be made.
    static std::optional<TemporaryFolder> make();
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
