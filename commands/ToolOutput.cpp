// The tail of each stream a tool writes on, the one that says why it failed, what waits to be
// passed on, and when the pipes are read.
#include "ToolOutput.h"

#include <algorithm>

namespace {
std::size_t indexOf(OutputStream stream) {
    return stream == OutputStream::standardOutput ? 0 : 1;
}
}  // namespace

// The tail keeps everything; what waits keeps its first bytes, so that what is passed on has
// gaps (only once the reader has stopped) but never comes out of order.
void ToolOutput::arrived(OutputStream stream, std::string_view bytes) {
    tails_[indexOf(stream)].append(bytes);
    progress_.append(bytes, indexOf(stream));
    errors_.append(bytes, indexOf(stream));
    std::string& waiting = waiting_[indexOf(stream)];
    waiting.append(bytes.substr(0, kWaitingBytes - std::min(kWaitingBytes, waiting.size())));
}

std::string_view ToolOutput::waiting(OutputStream stream) const {
    return waiting_[indexOf(stream)];
}

void ToolOutput::passedOn(OutputStream stream, std::size_t bytes, Clock::time_point now) {
    std::string& waiting = waiting_[indexOf(stream)];
    waiting.erase(0, bytes);
    if (bytes > 0 || waiting.empty()) {
        lastTaken_[indexOf(stream)] = now;
    }
}

std::size_t ToolOutput::room(OutputStream stream, Clock::time_point now) const {
    if (stalled(stream, now)) {
        return std::numeric_limits<std::size_t>::max();
    }
    return kWaitingBytes - std::min(kWaitingBytes, waiting_[indexOf(stream)].size());
}

bool ToolOutput::stalled(OutputStream stream, Clock::time_point now) const {
    return !waiting_[indexOf(stream)].empty() && now - lastTaken_[indexOf(stream)] >= kStalledAfter;
}

std::string ToolOutput::shown() const {
    const std::string error = tails_[indexOf(OutputStream::standardError)].text();
    const std::string tail =
        error.empty() ? tails_[indexOf(OutputStream::standardOutput)].text() : error;
    return errorLinesFirst(errors_.lines(), tail);
}

std::string ToolOutput::standardOutputEnd() const {
    return tails_[indexOf(OutputStream::standardOutput)].kept();
}
