// The result of a run in numbers, for the "finished" notice: the output's size against the
// inputs' total, when the run wrote the output.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "Services.h"
#include "ToolFiles.h"

// "out.prg: 1,444 bytes from 2,569 (56%)"; the share is left out when the inputs hold nothing.
std::string describeSizes(std::string_view outputName, std::uintmax_t outputBytes,
                          std::uintmax_t inputBytes);

// Made right before a run, it notes the output's time of change and the run's start; asked
// after a successful run, it tells the output's size against the inputs', or nothing.
class ResultInNumbers {
  public:
    ResultInNumbers(const Services& services, ToolFiles files);

    // Nothing unless the output was written during the run and every size can be read.
    std::optional<std::string> describe() const;
    // Why the output is larger than the inputs (LargerResult.h), when it was written during the
    // run and is; TOOL_OUTPUT is the end of what the tool wrote on standard output.
    std::optional<std::string> describeGrowth(std::string_view toolOutput) const;
    // Whether the output's time of change moved during the run, to a time not before its start.
    bool writtenDuringTheRun() const;

  private:
    std::optional<std::uintmax_t> inputBytes() const;

    const Services& services_;
    ToolFiles files_;
    std::filesystem::file_time_type start_;
    std::optional<std::filesystem::file_time_type> outputBefore_;
};
