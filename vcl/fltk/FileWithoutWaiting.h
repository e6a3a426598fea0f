// Reads a file through the system's own calls, so that opening it can never wait.
#pragma once

#include "FileRead.h"

// Opens PATH without waiting (a pipe with no writer opens at once) and without following a last
// symbolic link unless FOLLOW_LINKS, then reads it in blocks only when the open file is a regular
// one of at most LIMIT bytes.
FileRead readFileWithoutWaiting(const std::filesystem::path& path, std::size_t limit,
                                bool followLinks);
