// The folder for a run's temporary files, made private in one step.
#pragma once

#include <filesystem>
#include <optional>

// A new folder corvinta-XXXXXX made by mkdtemp(3) (mode 0700 from the start) in TMPDIR, or in
// /tmp when TMPDIR is unset or empty; nothing when it cannot be made.
std::optional<std::filesystem::path> makePrivateTemporaryFolder();
