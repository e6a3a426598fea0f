// What a running tool writes on its two streams: passed on to the program's own output within a
// bound, and the tail of each kept for the box that reports a failure.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "OutputTail.h"

class ToolOutput {
  public:
    // What waits, per stream, for the program's own output to take it: bytes that arrive
    // while this much waits already are dropped, so that an output nobody reads never holds up
    // the run or fills the memory.
    static constexpr std::size_t kWaitingBytes = 64 * 1024;

    // Adds bytes read from one stream, in the order they were read.
    void arrived(OutputStream stream, std::string_view bytes);
    // What waits to be passed on, oldest first.
    std::string_view waiting(OutputStream stream) const;
    // The first `bytes` of what waits are done with: written, or dropped.
    void passedOn(OutputStream stream, std::size_t bytes);
    // What the failure box shows, the reason first: the tools print their usage on standard
    // output and the reason on standard error, so standard error's tail when the tool wrote
    // anything there that shows, else standard output's (each as OutputTail shows it).
    std::string shown() const;

  private:
    std::array<OutputTail, 2> tails_;     // standard output, standard error
    std::array<std::string, 2> waiting_;  // never more than kWaitingBytes each
};
