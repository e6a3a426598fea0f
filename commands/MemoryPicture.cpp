// Lays out the memory picture from the tool's words and the machines' landmarks. The landmarks
// are the ones the tools' own target definitions give: where BASIC text starts and where the RAM
// the decruncher may use ends (exo_main.c's target table), and the I/O register the border
// effect writes (sfxdecr.s).
#include "MemoryPicture.h"

#include <algorithm>
#include <array>

namespace {

// A machine as the tool names it in "Target is self-decrunching <name> executable".
struct Landmarks {
    std::string_view model;
    const char* machine;  // named in the title
    unsigned basicStart;
    unsigned endOfRam;  // 0x10000 where the RAM reaches the top
    unsigned borderRegister;
};

constexpr std::array<Landmarks, 13> kMachines = {{
    {"C64", "the C64", 0x0801, 0x10000, 0xD020},
    {"C128", "the C128", 0x1C01, 0xFF00, 0xD020},
    {"plus4", "the Plus/4", 0x1001, 0xFD00, 0xFF19},
    {"C16", "the C16", 0x1001, 0x4000, 0xFF19},
    {"Vic20", "the VIC-20", 0x1001, 0x2000, 0x900F},
    {"Vic20+3kB", "the VIC-20 +3 kB", 0x0401, 0x2000, 0x900F},
    {"Vic20+32kB", "the VIC-20 +32 kB", 0x1201, 0x8000, 0x900F},
    {"Vic20+3kB+32kB", "the VIC-20 +3 kB +32 kB", 0x1201, 0x8000, 0x900F},
    {"C65", "the C65", 0x2001, 0x10000, 0xD020},
    {"Atari 400/800 XL/XE", "the Atari", 0x2000, 0xD000, 0xD01A},
    {"Oric", "the Oric", 0x0501, 0x10000, 0xBFDF},
    {"CBM PET 4032", "the PET 4032", 0x0401, 0x8000, 0},
    {"BBC Micro B", "the BBC Micro B", 0x1902, 0x8000, 0x7FE7},
}};

const Landmarks* landmarksOf(std::string_view model) {
    for (const Landmarks& machine : kMachines) {
        if (machine.model == model) {
            return &machine;
        }
    }
    return nullptr;
}

std::string rangeText(const AddressRange& range) {
    return toolHex(range.start) + "-" + toolHex(range.end);
}

void addBand(MemoryPicture& picture, std::string label, AddressRange range,
             PictureBand::Kind kind) {
    picture.bands.push_back({std::move(label), range, kind});
}

void addLandmarks(MemoryPicture& picture, const Landmarks& machine) {
    using Kind = PictureBand::Kind;
    const unsigned basic = machine.basicStart;
    addBand(picture, "BASIC starts at " + toolHex(basic), {basic, basic + 1}, Kind::landmark);
    if (machine.endOfRam < 0x10000) {
        addBand(picture, "no RAM for the decruncher from " + toolHex(machine.endOfRam),
                {machine.endOfRam, 0x10000}, Kind::landmark);
    }
    if (machine.borderRegister != 0) {
        const unsigned border = machine.borderRegister;
        addBand(picture, "I/O: border colour " + toolHex(border), {border, border + 1},
                Kind::landmark);
    }
}

void addFiles(MemoryPicture& picture, const MemoryLayout& layout) {
    for (const NamedRange& input : layout.inputs) {
        addBand(picture, input.name + " loads at " + rangeText(input.range), input.range,
                PictureBand::Kind::file);
    }
    if (layout.saved) {
        addBand(picture, "the output file loads at " + rangeText(*layout.saved), *layout.saved,
                PictureBand::Kind::file);
    }
}

// "zero page $A7,$9E": the decruncher's bytes beyond its own range, as the tool lists them.
void addZeroPage(MemoryPicture& picture, const std::vector<unsigned>& bytes) {
    if (bytes.empty()) {
        return;
    }
    std::string label = "zero page ";
    for (std::size_t at = 0; at < bytes.size(); ++at) {
        label += (at == 0 ? "$" : ",$") + toolHex(bytes[at]).substr(3);
    }
    const auto [low, high] = std::minmax_element(bytes.begin(), bytes.end());
    addBand(picture, std::move(label), {*low, *high + 1}, PictureBand::Kind::region);
}

void addRegions(MemoryPicture& picture, const MemoryLayout& layout) {
    for (const NamedRange& region : layout.regions) {
        addBand(picture, region.name + " " + rangeText(region.range), region.range,
                PictureBand::Kind::region);
        if (region.name == "Decruncher") {
            addZeroPage(picture, layout.zeroPage);
        }
    }
    if (layout.effectWrites) {
        const unsigned at = *layout.effectWrites;
        addBand(picture, "Decrunch effect writes to " + toolHex(at), {at, at + 1},
                PictureBand::Kind::region);
    }
}

// The decrunched data and what it covers, as describeOverlaps names them.
void markOverlaps(MemoryPicture& picture, const MemoryLayout& layout) {
    const std::optional<AddressRange> data = layout.region("Decrunched data");
    if (!data || picture.overlaps.empty()) {
        return;
    }
    for (PictureBand& band : picture.bands) {
        const bool named = band.kind == PictureBand::Kind::region &&
                           !band.label.starts_with("Crunched data") &&
                           !band.label.starts_with("Decrunched data");
        if (named && band.range.overlaps(*data)) {
            band.overlapped = true;
            for (PictureBand& other : picture.bands) {
                other.overlapped = other.overlapped || other.label.starts_with("Decrunched data");
            }
        }
    }
}

std::string bandLines(const MemoryPicture& picture) {
    std::string text;
    for (const PictureBand& band : picture.bands) {
        text += band.label + "\n";
    }
    return text;
}

}  // namespace

std::optional<MemoryPicture> memoryPictureOf(std::string_view toolWords) {
    const std::optional<MemoryLayout> layout = readMemoryLayout(toolWords);
    if (!layout) {
        return std::nullopt;
    }
    MemoryPicture picture;
    const Landmarks* machine = landmarksOf(layout->machine);
    picture.title = std::string("Where the result lands") +
                    (machine ? std::string(" on ") + machine->machine : std::string());
    if (machine) {
        addLandmarks(picture, *machine);
    }
    addFiles(picture, *layout);
    addRegions(picture, *layout);
    picture.states = layout->states;
    picture.overlaps = describeOverlaps(*layout);
    markOverlaps(picture, *layout);
    picture.copied = layout->toolTable.empty() ? bandLines(picture) : layout->toolTable;
    if (!picture.overlaps.empty()) {
        picture.copied += picture.overlaps + "\n";
    }
    return picture;
}
