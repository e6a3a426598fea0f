// An input file as the cruncher puts it into memory, read before the run.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

#include "InputName.h"
#include "Services.h"

// The memory of the machines the crunchers write for: what a 16-bit address reaches.
constexpr std::size_t kMemorySize = 0x10000;

// The bytes an input puts into memory, and where.
struct LoadedInput {
    std::string name;  // the file as the tool opens it
    unsigned start = 0;
    std::vector<unsigned char> bytes;
};

// Whether a name opens for reading, through the services' reading of names.
FileOpens opensThrough(const Services& services);

// A number as the crunchers read an address: decimal, hex after "$" or "0x", octal after "0";
// nothing for any other text or a value beyond $FFFF.
std::optional<unsigned> readAddress(const std::string& text);

// The input word loaded as each of READINGS loads it: a program file's first two bytes are its
// load address, which name,address replaces; name@address loads the whole file there. Nothing
// when the readings disagree or the input cannot be read for certain: a file that does not open,
// is too short or too long for memory, an address that is no plain number, an offset or a length
// after the address, or (for the later generations) a file of another machine's format.
std::optional<LoadedInput> loadInput(const Services& services, const std::string& word,
                                     const std::vector<NameReading>& readings);
