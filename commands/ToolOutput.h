// What a running tool writes on its two streams: passed on whole to the program's own output
// while that keeps up, and the tail of each kept for the box that reports a failure.
#pragma once

#include <array>
#include <chrono>
#include <cstddef>
#include <limits>
#include <string>
#include <string_view>

#include "ErrorLines.h"
#include "OutputTail.h"
#include "ProgressLine.h"

class ToolOutput {
  public:
    using Clock = std::chrono::steady_clock;

    // What may wait, per stream, for the program's own output to take it. While this much
    // waits, the stream's pipe is left unread, so the tool waits on its own write and nothing
    // is lost; memory stays bounded whatever the tool writes.
    static constexpr std::size_t kWaitingBytes = 1024 * 1024;
    // How long our own output may take nothing while the bound is reached before its reader
    // counts as stopped: from then on what arrives beyond the bound is dropped, so that a reader
    // that stopped never holds up the tool for good.
    static constexpr std::chrono::milliseconds kStalledAfter{1000};

    // Adds bytes read from one stream, in the order they were read; what does not fit in what
    // waits is dropped.
    void arrived(OutputStream stream, std::string_view bytes);
    // What waits to be passed on, oldest first.
    std::string_view waiting(OutputStream stream) const;
    // The first `bytes` of what waits are done with (written, or dropped) at `now`.
    void passedOn(OutputStream stream, std::size_t bytes, Clock::time_point now = Clock::now());
    // How many bytes of the stream's pipe to read at `now`: the room left in what waits, or
    // without a bound once our own output has taken nothing for kStalledAfter (what does not
    // fit is then dropped). 0: leave the pipe unread, so the tool waits.
    std::size_t room(OutputStream stream, Clock::time_point now = Clock::now()) const;
    bool takesMore(OutputStream stream, Clock::time_point now = Clock::now()) const {
        return room(stream, now) > 0;
    }
    // Whether something of the stream waits and our own output has taken nothing for
    // kStalledAfter: its reader has stopped.
    bool stalled(OutputStream stream, Clock::time_point now = Clock::now()) const;
    // What the failure box shows, the reason first: the lines that name an error, from either
    // stream and wherever they stood, then the tail: the tools print their usage on standard
    // output and the reason on standard error, so standard error's tail when the tool wrote
    // anything there that shows, else standard output's (each as OutputTail shows it).
    std::string shown() const;
    // The tool's latest line on either stream, for the progress shown during the run.
    std::string latestLine() const { return progress_.latest(); }
    // The last 2,000 bytes of standard output as written, for what a check reads from it.
    std::string standardOutputEnd() const;

  private:
    std::array<OutputTail, 2> tails_;     // standard output, standard error
    std::array<std::string, 2> waiting_;  // never more than kWaitingBytes each
    // When our own output last took something of the stream, or had nothing of it to take.
    std::array<Clock::time_point, 2> lastTaken_{Clock::now(), Clock::now()};
    ProgressLine progress_;
    ErrorLines errors_;
};
