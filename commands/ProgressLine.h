// The latest line a running tool has written, as the window shows its progress: the line being
// written when it says something, else the last whole line that did.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

class ProgressLine {
  public:
    // Longer lines are cut: the note under the pages shows far fewer.
    static constexpr std::size_t kKeptCharacters = 200;

    // Adds bytes in the order they were written; CR and LF each end a line, as the tools write
    // progress with either.
    void append(std::string_view bytes);
    // Without the spaces around it, control characters shown as '?'; empty until a line holds a
    // letter or a digit (rules of dashes and blank lines are passed over).
    std::string latest() const;

  private:
    std::string current_;  // the line being written
    std::string last_;     // the last whole line that says something
};
