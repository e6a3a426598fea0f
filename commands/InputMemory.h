// What the inputs of a crunch put into memory, read as the 2.x and 3.x crunchers read them, to
// compare with what the crunched result unpacks to.
#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

// An input word as the cruncher reads it: the file, and where it loads when the word says so.
struct InputWord {
    std::string file;
    std::optional<unsigned> address;  // from ",addr" or "@addr"; else the file's first two bytes
    bool raw = false;                 // "@addr": the whole file is data, no load address in it

    bool operator==(const InputWord&) const = default;
};

// The whole word when that file exists; else it is cut at its last ',' or '@' (whichever comes
// later) and the part before tried again, up to three cuts (name,addr,offset,len); a cut at '@'
// is the last. Nothing when no file is found or the word cannot be read for certain (an offset
// or a length, a number that does not read).
std::optional<InputWord> readInputWord(const std::string& word,
                                       const std::function<bool(const std::string&)>& exists);

// A number as the crunchers read an address: "$1001", "0x1001", or decimal.
std::optional<unsigned> readAddress(const std::string& text);

class InputMemory {
  public:
    // The inputs merged in memory, a later one over an earlier one; nothing when a file cannot
    // be read or would load beyond $FFFF. `bytesOf` reads a file whole.
    static std::optional<InputMemory> load(
        const std::vector<InputWord>& inputs,
        const std::function<std::optional<std::string>(const std::string&)>& bytesOf);

    // The first address where a prg (load address, then data) differs from what the inputs put
    // there, or leaves out an input byte; bytes below `trimmedBelow` may be left out (the SYS
    // line that a trimming start cuts). Nothing when every input byte is there and alike.
    std::optional<unsigned> firstDifference(const std::string& prg,
                                            unsigned trimmedBelow = 0) const;
    // The lowest address an input loads at.
    unsigned lowest() const;
    // Whether the unpacked range of a prg holds any address an input loads at.
    bool meets(const std::string& prg) const;

  private:
    static constexpr std::size_t kSize = 0x10000;
    std::vector<std::int16_t> bytes_ = std::vector<std::int16_t>(kSize, -1);  // -1: nothing
};
