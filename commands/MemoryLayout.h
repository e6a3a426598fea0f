// Where a crunch puts things in the target machine's memory, as the 2.x/3.x cruncher says after a
// run: the inputs' load ranges, the output's, and for sfx its table of the crunched and decrunched
// data, the decrunch table, the decruncher with its zero-page bytes, the effect's writes and the
// decruncher's RAM and IRQ state on enter, during and exit.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// Addresses from `start` up to `end`, which is one past the last byte, as the tool writes it.
struct AddressRange {
    unsigned start = 0;
    unsigned end = 0;

    bool overlaps(const AddressRange& other) const {
        return start < other.end && other.start < end;
    }
    bool operator==(const AddressRange&) const = default;
};

// A range with the words the tool names it by ("Decrunch table", or an input's file name).
struct NamedRange {
    std::string name;
    AddressRange range;

    bool operator==(const NamedRange&) const = default;
};

// One row of the decruncher's state table ("RAM config", "IRQ enabled", "NMI enabled"), its
// values as the tool prints them ("$37", "1").
struct DecruncherState {
    std::string name;
    std::array<std::string, 3> enterDuringExit;

    bool operator==(const DecruncherState&) const = default;
};

struct MemoryLayout {
    std::string machine;                   // as the tool names it: "C64", "plus4", "Vic20"
    std::vector<NamedRange> inputs;        // where each input loads, in the order read
    std::optional<AddressRange> saved;     // where the output file loads (sfx and mem)
    std::vector<NamedRange> regions;       // the rows of the tool's memory table, in its order
    std::vector<unsigned> zeroPage;        // the decruncher's bytes beyond its own range
    std::optional<unsigned> effectWrites;  // where the decrunch effect writes; none with -n
    std::vector<DecruncherState> states;   // the rows of the decruncher's table, in its order
    std::string toolTable;  // both tables as the tool printed them, lines ended by '\n'

    // The region of the memory table named NAME, if the tool printed it.
    std::optional<AddressRange> region(std::string_view name) const;
};

// Reads what the tool wrote (any part of it: lines cut at the front are skipped, CR LF ends a
// line as LF does). Nothing when the words name no address at all.
std::optional<MemoryLayout> readMemoryLayout(std::string_view toolWords);

// One sentence per overlap that breaks or surprises a decrunch, in the order: the decrunched
// data over the decrunch table, over the decruncher, over the effect's writes; empty when none.
// "The decrunched data ($0300-$08DC) covers the decrunch table ($0334-$03D0), which the
// decruncher needs until it is done: move the table (decruncher settings) or the program."
std::string describeOverlaps(const MemoryLayout& layout);

// "$0801", the way the tool writes an address.
std::string toolHex(unsigned address);
