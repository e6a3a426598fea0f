// Builds the preview's text and reads how the user closed it.
#include "RunPreview.h"

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <system_error>

#include "SameFile.h"
#include "Thousands.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kPreviewCaption = "x";
constexpr std::array<const char*, 12> kMonths = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

// "18 Dec 2026 10:44", in the words of every locale alike.
std::string dayAndTime(const std::tm& time) {
    char text[64];
    // A month outside 0 to 11 falls back to index 0, "Jan", so that the lookup in kMonths stays
    // within its twelve entries.
    const int month = time.tm_mon >= 0 && time.tm_mon < 12 ? time.tm_mon : 0;
    // tm_year counts from 1900, so 126 prints as 2026; hour and minute are padded to two digits
    // (9:05 reads 09:05), the day is not.
    std::snprintf(text, sizeof text, "%d %s %d %02d:%02d", time.tm_mday, kMonths[month],
                  time.tm_year + 1900, time.tm_hour, time.tm_min);
    return text;
}

// The local time of a file's last change; nothing when the system cannot say.
std::optional<std::tm> localTimeOfChange(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type changed = fs::last_write_time(path, error);
    if (error) {
        return std::nullopt;
    }
    const auto system = std::chrono::file_clock::to_sys(changed);
    const std::time_t seconds = std::chrono::system_clock::to_time_t(system);
    const std::tm* local = std::localtime(&seconds);
    // std::localtime hands back storage that a later call may overwrite, so the value is copied
    // out here; a null pointer, for a time it cannot convert, becomes nothing.
    return local ? std::optional(*local) : std::nullopt;
}

// Compares through sameFile, so an input spelled differently from the output, such as ./a.prg for
// a.prg, still counts.
bool isAnInput(const Services& services, const fs::path& output, const ToolFiles& files) {
    for (const std::string& input : files.inputs) {
        if (sameFile(output, services.filePath(input))) {
            return true;
        }
    }
    return false;
}

// The line about the file that the run will replace, if there is one to speak of.
std::optional<std::string> replacedOutputLine(const Services& services, const ToolFiles& files) {
    const fs::path output = services.filePath(files.output);
    std::error_code error;
    // A missing path, a folder or a failed query each make is_regular_file false, so they get no
    // line rather than an error.
    if (!fs::is_regular_file(output, error) || isAnInput(services, output, files)) {
        return std::nullopt;
    }
    const std::uintmax_t bytes = fs::file_size(output, error);
    const std::optional<std::tm> changed = localTimeOfChange(output);
    // `error` still holds the outcome of file_size, since localTimeOfChange keeps its own; the
    // file may vanish after the check above, and then the size must not be shown.
    if (error || !changed) {
        return std::nullopt;
    }
    return describeReplacedOutput(files.output, bytes, *changed);
}

}  // namespace

std::string describeReplacedOutput(const std::string& outputName, std::uintmax_t bytes,
                                   const std::tm& changed) {
    return outputName + " exists (" + withThousands(bytes) + (bytes == 1 ? " byte, " : " bytes, ") +
           dayAndTime(changed) + ") and will be replaced.";
}

std::string previewText(const Services& services, const std::string& commandLine,
                        const std::vector<ToolFiles>& files) {
    std::string replaced;
    for (const ToolFiles& output : files) {
        if (const std::optional<std::string> line = replacedOutputLine(services, output)) {
            replaced += (replaced.empty() ? "" : "\n") + *line;
        }
    }
    // With no line to add, as with an empty list of files, the text is the command line alone,
    // without a trailing blank line.
    return replaced.empty() ? commandLine : commandLine + "\n\n" + replaced;
}

bool previewAllowsRun(Services& services, const std::string& commandLine,
                      const std::vector<ToolFiles>& files) {
    const std::string text = previewText(services, commandLine, files);
    return services.ownerlessBox(text, kPreviewCaption, box::OkCancel) == box::IdOk;
}
