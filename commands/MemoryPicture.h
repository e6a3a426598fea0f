// What the memory picture shows after a crunch: the 64 KiB of the machine as one bar, with a
// band for each place the tool names and each landmark of the machine, the decruncher's state
// table, the overlaps in words, and the text that Ctrl+C copies.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "MemoryLayout.h"

struct PictureBand {
    enum class Kind {
        landmark,  // the machine's: BASIC start, where its RAM ends, its I/O registers
        file,      // an input as it loads, or the output file's load range
        region,    // a place of the tool's memory table
    };
    std::string label;  // "Decrunch table $0334-$03D0": the name and the addresses, legible alone
    AddressRange range;
    Kind kind;
    bool overlapped = false;  // part of an overlap that the sentence names

    bool operator==(const PictureBand&) const = default;
};

struct MemoryPicture {
    std::string title;                    // "Where the result lands on the C64"
    std::vector<PictureBand> bands;       // top to bottom
    std::vector<DecruncherState> states;  // the decruncher's Enter/During/Exit rows
    std::string overlaps;                 // one sentence per overlap, or empty
    std::string copied;                   // the tool's tables, or the bands' labels, one a line
};

// The picture of what the tool wrote; nothing when its words name no address.
std::optional<MemoryPicture> memoryPictureOf(std::string_view toolWords);
