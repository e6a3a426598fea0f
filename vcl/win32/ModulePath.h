// The program's own path, read into a buffer that grows until the whole path fits.
#pragma once

#include <cstddef>
#include <functional>
#include <string>

// The longest path, in characters, that Windows knows.
constexpr std::size_t kLongestPath = 32768;

// `read` fills a buffer of the given size as GetModuleFileNameA does: it returns the length
// written, the size itself when the path was cut, or 0 on failure. Gives up (empty text) past
// the longest path that Windows knows.
std::string readGrowingPath(const std::function<std::size_t(char*, std::size_t)>& read);
// The full path of the running program.
std::string modulePath();
