// mkdtemp picks the name and makes the folder with its final mode at once, so that no one else
// can ever open it, not even for a moment.
#include "PrivateFolder.h"

#include <stdlib.h>

#include <string>

namespace fs = std::filesystem;

namespace {

// Where the system keeps temporary files: TMPDIR when it names a folder, as POSIX has it.
fs::path temporaryBase() {
    const char* folder = getenv("TMPDIR");
    return folder != nullptr && *folder != '\0' ? fs::path(folder) : fs::path("/tmp");
}

}  // namespace

std::optional<fs::path> makePrivateTemporaryFolder() {
    std::string pattern = (temporaryBase() / "corvinta-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) {
        return std::nullopt;
    }
    return fs::path(pattern);
}
