// Makes a folder that no one else holds, in the system's folder for temporary files.
#pragma once

#include <filesystem>
#include <optional>

// A new folder named corvinta-<random>, readable by its owner only; nothing when none can be
// made. Creating a folder fails when its name is taken, so the folder is ours alone. This is the
// portable way; a system with a call that makes it private in one step does it that way.
std::optional<std::filesystem::path> makeUniqueFolder();
