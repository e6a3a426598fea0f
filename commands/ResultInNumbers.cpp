// Reads the sizes of a run's files and says what the run made of its inputs.
#include "ResultInNumbers.h"

#include <chrono>
#include <system_error>

#include "LargerResult.h"
#include "Thousands.h"

namespace fs = std::filesystem;

namespace {

// How far a file's time of change may lag the clock read before the run: the coarsest common
// file system (FAT) keeps it to 2 seconds, the C++ library on Windows reads whole seconds, and
// Linux stamps files with a clock that trails the one programs read by a few milliseconds.
constexpr std::chrono::seconds kTimeStampSlack{2};

std::optional<fs::file_time_type> timeOfChange(const fs::path& path) {
    std::error_code error;
    const fs::file_time_type time = fs::last_write_time(path, error);
    return error ? std::nullopt : std::optional(time);
}

std::optional<std::uintmax_t> sizeOf(const fs::path& path) {
    std::error_code error;
    if (!fs::is_regular_file(path, error)) {
        return std::nullopt;
    }
    const std::uintmax_t size = fs::file_size(path, error);
    return error ? std::nullopt : std::optional(size);
}

}  // namespace

std::string describeSizes(std::string_view outputName, std::uintmax_t outputBytes,
                          std::uintmax_t inputBytes) {
    std::string text = std::string(outputName) + ": " + withThousands(outputBytes) +
                       (outputBytes == 1 ? " byte" : " bytes") + " from " +
                       withThousands(inputBytes);
    if (inputBytes > 0) {
        const std::uintmax_t percent = (outputBytes * 100 + inputBytes / 2) / inputBytes;
        text += " (" + std::to_string(percent) + "%)";
    }
    return text;
}

ResultInNumbers::ResultInNumbers(const Services& services, ToolFiles files)
    : services_(services),
      files_(std::move(files)),
      start_(fs::file_time_type::clock::now()),
      outputBefore_(timeOfChange(services.filePath(files_.output))) {}

std::optional<std::string> ResultInNumbers::describe() const {
    const std::optional<std::uintmax_t> outputBytes = sizeOf(services_.filePath(files_.output));
    const std::optional<std::uintmax_t> total = inputBytes();
    if (!writtenDuringTheRun() || !outputBytes || !total) {
        return std::nullopt;
    }
    return describeSizes(files_.output, *outputBytes, *total);
}

std::optional<std::string> ResultInNumbers::describeGrowth(std::string_view toolOutput) const {
    const std::optional<std::uintmax_t> outputBytes = sizeOf(services_.filePath(files_.output));
    const std::optional<std::uintmax_t> total = inputBytes();
    if (!writtenDuringTheRun() || !outputBytes || !total) {
        return std::nullopt;
    }
    return describeLargerResult(*outputBytes, *total, toolOutput);
}

bool ResultInNumbers::writtenDuringTheRun() const {
    const std::optional<fs::file_time_type> after = timeOfChange(services_.filePath(files_.output));
    return after && after != outputBefore_ && *after >= start_ - kTimeStampSlack;
}

// Every input counts as often as it is named, as the tool reads it each time.
std::optional<std::uintmax_t> ResultInNumbers::inputBytes() const {
    std::uintmax_t total = 0;
    for (const std::string& input : files_.inputs) {
        const std::optional<std::uintmax_t> size = sizeOf(services_.filePath(input));
        if (!size) {
            return std::nullopt;
        }
        total += *size;
    }
    return total;
}
