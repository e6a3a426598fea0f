// Keeps the end of what a command wrote, in bounded memory, for the box that reports a failure.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The two streams a tool writes on.
enum class OutputStream { standardOutput, standardError };

class OutputTail {
  public:
    static constexpr std::size_t kKeptBytes = 2000;
    static constexpr std::size_t kShownLines = 12;

    // Adds bytes in the order they were read.
    void append(std::string_view bytes);
    // At most the last 12 lines of the last 2,000 bytes, joined by '\n': CR LF and a lone CR end a
    // line, invalid UTF-8 and control characters read '?', a line "..." marks a cut at the front.
    // Empty when nothing but line ends was written.
    std::string text() const;
    // The last 2,000 bytes as they were written.
    const std::string& kept() const { return kept_; }

  private:
    std::string kept_;  // never more than kKeptBytes
    bool cut_ = false;  // something before kept_ was dropped
};
