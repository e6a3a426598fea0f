// The lines in which a tool names its error ("error: ...", "Error: ...", "error, ..."), kept
// from wherever they stand in its output, so that the failure box can put them first: some tools
// print their usage after the error, and a tail of the last lines then loses the reason.
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

class ErrorLines {
  public:
    static constexpr std::size_t kKeptLines = 3;
    static constexpr std::size_t kKeptCharacters = 300;

    // Adds bytes of one stream (0 or 1) in the order they were written; CR and LF end a line.
    void append(std::string_view bytes, std::size_t stream);
    // The first few lines that begin with "error" in any case (spaces before it aside), in the
    // order written, shown as the failure box shows text; a last line without its end counts too.
    std::vector<std::string> lines() const;

  private:
    void endLine(std::string& line);

    std::array<std::string, 2> current_;  // the line each stream is writing
    std::vector<std::string> found_;
};

// The tool's words with its error lines first, then the tail, less the lines shown above it.
std::string errorLinesFirst(const std::vector<std::string>& errors, const std::string& tail);
