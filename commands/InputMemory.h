// What the inputs of a crunch put into memory, read as the 2.x and 3.x crunchers load them, to
// compare with what the crunched result unpacks to.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "LoadedInput.h"

class InputMemory {
  public:
    // The inputs, as loadInput read them, merged in memory, a later one over an earlier one;
    // nothing when one would load beyond $FFFF.
    static std::optional<InputMemory> load(const std::vector<LoadedInput>& inputs);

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
    std::vector<std::int16_t> bytes_ = std::vector<std::int16_t>(kMemorySize, -1);  // -1: nothing
};
