// The tail of each stream a tool writes on, the one that says why it failed, and what waits to
// be passed on.
#include "ToolOutput.h"

#include <algorithm>

namespace {
std::size_t indexOf(OutputStream stream) {
    return stream == OutputStream::standardOutput ? 0 : 1;
}
}  // namespace

// The tail keeps everything; what waits keeps its first bytes, so that what is passed on has
// gaps but never comes out of order.
void ToolOutput::arrived(OutputStream stream, std::string_view bytes) {
    tails_[indexOf(stream)].append(bytes);
    std::string& waiting = waiting_[indexOf(stream)];
    waiting.append(bytes.substr(0, kWaitingBytes - std::min(kWaitingBytes, waiting.size())));
}

std::string_view ToolOutput::waiting(OutputStream stream) const {
    return waiting_[indexOf(stream)];
}

void ToolOutput::passedOn(OutputStream stream, std::size_t bytes) {
    waiting_[indexOf(stream)].erase(0, bytes);
}

std::string ToolOutput::shown() const {
    std::string error = tails_[indexOf(OutputStream::standardError)].text();
    return error.empty() ? tails_[indexOf(OutputStream::standardOutput)].text() : error;
}
