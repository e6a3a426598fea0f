// The latest line a running tool has written, as the window shows its progress: the last whole
// line that says something, on either of its streams.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

class ProgressLine {
  public:
    // Longer lines are cut: the note under the pages shows far fewer.
    static constexpr std::size_t kKeptCharacters = 200;

    // Adds bytes of one stream (0 or 1) in the order they were written; CR and LF each end a
    // line, as the tools write progress with either. A line waits for its end, however the
    // reads cut it, and the two streams' lines are never mixed.
    void append(std::string_view bytes, std::size_t stream = 0);
    // Without the spaces around it, control characters shown as '?'; empty until a whole line
    // holds a letter or a digit (rules of dashes and blank lines are passed over).
    std::string latest() const;

  private:
    std::array<std::string, 2> current_;  // the line each stream is writing
    std::string last_;                    // the last whole line that says something
};
