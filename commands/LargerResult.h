// A word for the notice when crunching made a file larger: on a small program the decruncher
// that an sfx output carries weighs more than what crunching saves.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// Nothing unless the output is larger than the inputs and the tool printed the memory layout of
// a self-decrunching output (a decrunch, or the BASIC tool, may well grow a file). The
// decruncher's size comes from that layout ("Crunched data | $0FFB| $1237|") and the output's
// size: what the file holds besides its load address and the crunched data.
std::optional<std::string> describeLargerResult(std::uintmax_t outputBytes,
                                                std::uintmax_t inputBytes,
                                                std::string_view toolOutput);
