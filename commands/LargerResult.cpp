// Explains an output larger than its inputs, with the decruncher's size where the tool gives it.
#include "LargerResult.h"

#include <cstdio>

namespace {

constexpr std::string_view kCrunchedData = "Crunched data";

// The crunched data's length from the tool's memory layout, if it printed one (the words
// "Crunched data" stand in other lines too).
std::optional<std::uintmax_t> crunchedLength(std::string_view toolOutput) {
    for (std::size_t at = toolOutput.find(kCrunchedData); at != std::string_view::npos;
         at = toolOutput.find(kCrunchedData, at + 1)) {
        const std::string line(toolOutput.substr(at, toolOutput.find('\n', at) - at));
        unsigned start = 0, end = 0;
        if (std::sscanf(line.c_str(), "Crunched data | $%x| $%x|", &start, &end) == 2 &&
            end >= start) {
            return end - start;
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> describeLargerResult(std::uintmax_t outputBytes,
                                                std::uintmax_t inputBytes,
                                                std::string_view toolOutput) {
    if (outputBytes <= inputBytes) {
        return std::nullopt;
    }
    const std::optional<std::uintmax_t> crunched = crunchedLength(toolOutput);
    constexpr std::uintmax_t kLoadAddress = 2;
    if (!crunched || outputBytes < *crunched + kLoadAddress) {
        return std::nullopt;  // no decruncher to speak of, or a decrunch (raw -d) that grows
    }
    return "The output is larger than the input: the decruncher (about " +
           std::to_string(outputBytes - kLoadAddress - *crunched) +
           " bytes) outweighs what crunching saves on a program this small.";
}
