// Whether two names lead to one file, however each is written.
#pragma once

#include <filesystem>

// As files when both exist (so hard links and names that differ only in case on a file system
// that ignores case count as one); otherwise by their full paths with ".", ".." and links
// resolved. Relative names are taken from the current folder, where the tool runs. When the
// file system gives no answer, they count as different.
bool sameFile(const std::filesystem::path& first, const std::filesystem::path& second);
