// Reads the cruncher's report of where its result lands, line by line; a line it does not
// recognise is skipped, so that the rest of what the tool says never gets in the way.
#include "MemoryLayout.h"

#include <cstdio>

namespace {

constexpr std::string_view kLayoutHeader = "Memory layout:";
constexpr std::string_view kStateHeader = "Decruncher:";
constexpr std::string_view kEffectLine = " Decrunch effect writes to ";
constexpr std::string_view kReading = " Reading \"";
constexpr std::string_view kLoadingFrom = "\", loading from ";
constexpr std::string_view kSavingFrom = ", saving from ";
constexpr std::string_view kLoadAddress = " The load address is ";
constexpr std::string_view kTarget = " Target is self-decrunching ";
constexpr std::string_view kExecutable = " executable";

// Which table the lines being read belong to.
enum class Table { none, memory, states };

// A "$hhhh" at the front of TEXT (after blanks), which is then moved past it.
std::optional<unsigned> takeAddress(std::string_view& text) {
    const std::size_t dollar = text.find_first_not_of(' ');
    if (dollar == std::string_view::npos || text[dollar] != '$') {
        return std::nullopt;
    }
    unsigned value = 0;
    std::size_t at = dollar + 1;
    for (; at < text.size() && at - dollar <= 6; ++at) {
        const char c = text[at];
        const int digit = c >= '0' && c <= '9'   ? c - '0'
                          : c >= 'A' && c <= 'F' ? c - 'A' + 10
                          : c >= 'a' && c <= 'f' ? c - 'a' + 10
                                                 : -1;
        if (digit < 0) {
            break;
        }
        value = value * 16 + static_cast<unsigned>(digit);
    }
    if (at == dollar + 1) {
        return std::nullopt;
    }
    text.remove_prefix(at);
    return value;
}

// "$0801 to $13C6" or "$07FF - $0FA0" at the front of TEXT.
std::optional<AddressRange> takeRange(std::string_view text, std::string_view between) {
    const std::optional<unsigned> start = takeAddress(text);
    if (!start || !text.starts_with(between)) {
        return std::nullopt;
    }
    text.remove_prefix(between.size());
    const std::optional<unsigned> end = takeAddress(text);
    return end ? std::optional(AddressRange{*start, *end}) : std::nullopt;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(' ') - first + 1);
}

// The cells of a table row "name |a|b|c|" after its name; the text after the last bar too.
std::vector<std::string_view> cellsOf(std::string_view line) {
    std::vector<std::string_view> cells;
    std::size_t from = 0;
    for (std::size_t bar = line.find('|'); bar != std::string_view::npos;
         bar = line.find('|', from)) {
        cells.push_back(line.substr(from, bar - from));
        from = bar + 1;
    }
    cells.push_back(line.substr(from));
    return cells;
}

// " Crunched data   | $07E7| $73DB|", and for the decruncher " and $A7,$9E".
bool readRegion(std::string_view line, MemoryLayout& layout) {
    const std::vector<std::string_view> cells = cellsOf(line);
    if (cells.size() != 4) {
        return false;
    }
    std::string_view start = cells[1];
    std::string_view end = cells[2];
    const std::optional<unsigned> from = takeAddress(start);
    const std::optional<unsigned> to = takeAddress(end);
    if (!from || !to) {
        return false;
    }
    layout.regions.push_back({std::string(trimmed(cells[0])), {*from, *to}});
    std::string_view rest = trimmed(cells[3]);
    if (rest.starts_with("and ")) {
        rest.remove_prefix(3);
        while (const std::optional<unsigned> byte = takeAddress(rest)) {
            layout.zeroPage.push_back(*byte);
            rest.remove_prefix(rest.starts_with(',') ? 1 : 0);
        }
    }
    return true;
}

// " RAM config  |   $37|   $38|   $37|".
bool readState(std::string_view line, MemoryLayout& layout) {
    const std::vector<std::string_view> cells = cellsOf(line);
    if (cells.size() != 5 || !trimmed(cells[4]).empty()) {
        return false;
    }
    layout.states.push_back({std::string(trimmed(cells[0])),
                             {std::string(trimmed(cells[1])), std::string(trimmed(cells[2])),
                              std::string(trimmed(cells[3]))}});
    return true;
}

// The lines outside the tables that name addresses: the inputs and the output's load range.
void readLoadLine(std::string_view line, MemoryLayout& layout) {
    if (line.starts_with(kReading)) {
        const std::size_t end = line.find(kLoadingFrom);
        if (end != std::string_view::npos) {
            const std::string_view name = line.substr(kReading.size(), end - kReading.size());
            if (const auto range = takeRange(line.substr(end + kLoadingFrom.size()), " to ")) {
                layout.inputs.push_back({std::string(name), *range});
            }
        }
    } else if (line.starts_with(kTarget)) {
        const std::string_view rest = line.substr(kTarget.size());
        layout.machine = rest.substr(0, rest.rfind(kExecutable));
    } else if (line.starts_with(kLoadAddress)) {
        layout.saved = takeRange(line.substr(kLoadAddress.size()), " - ");
    } else if (const std::size_t at = line.find(kSavingFrom); at != std::string_view::npos) {
        layout.saved = takeRange(line.substr(at + kSavingFrom.size()), " to ");
    }
}

// One line, in the table it may belong to; returns the table the next line may belong to.
Table readLine(std::string_view line, Table table, MemoryLayout& layout) {
    if (line.starts_with(kLayoutHeader) || line.starts_with(kStateHeader)) {
        layout.toolTable.append(line).append("\n");
        return line.starts_with(kLayoutHeader) ? Table::memory : Table::states;
    }
    if (table == Table::memory && line.starts_with(kEffectLine)) {
        std::string_view address = line.substr(kEffectLine.size());
        layout.effectWrites = takeAddress(address);
    } else if (!(table == Table::memory && readRegion(line, layout)) &&
               !(table == Table::states && readState(line, layout))) {
        readLoadLine(line, layout);
        return Table::none;
    }
    layout.toolTable.append(line).append("\n");
    return table;
}

}  // namespace

std::string toolHex(unsigned address) {
    char text[sizeof "$FFFFFFFF"];
    std::snprintf(text, sizeof text, "$%04X", address);
    return text;
}

std::optional<AddressRange> MemoryLayout::region(std::string_view name) const {
    for (const NamedRange& named : regions) {
        if (named.name == name) {
            return named.range;
        }
    }
    return std::nullopt;
}

std::optional<MemoryLayout> readMemoryLayout(std::string_view toolWords) {
    MemoryLayout layout;
    Table table = Table::none;
    while (!toolWords.empty()) {
        const std::size_t end = toolWords.find('\n');
        std::string_view line = toolWords.substr(0, end);
        toolWords.remove_prefix(end == std::string_view::npos ? toolWords.size() : end + 1);
        if (line.ends_with('\r')) {
            line.remove_suffix(1);
        }
        table = readLine(line, table, layout);
    }
    const bool named = !layout.inputs.empty() || layout.saved || !layout.regions.empty();
    return named ? std::optional(std::move(layout)) : std::nullopt;
}

namespace {

std::string rangeText(const AddressRange& range) {
    return toolHex(range.start) + "-" + toolHex(range.end);
}

// "The decrunched data ($0300-$08DC) covers ": the front of every overlap sentence.
std::string dataCovers(const AddressRange& data) {
    return "The decrunched data (" + rangeText(data) + ") covers ";
}

bool coversZeroPage(const AddressRange& data, const std::vector<unsigned>& bytes) {
    for (const unsigned byte : bytes) {
        if (data.overlaps({byte, byte + 1})) {
            return true;
        }
    }
    return false;
}

std::string joined(std::string text, const std::string& sentence) {
    return text.empty() ? sentence : text + " " + sentence;
}

}  // namespace

std::string describeOverlaps(const MemoryLayout& layout) {
    const std::optional<AddressRange> data = layout.region("Decrunched data");
    if (!data) {
        return {};
    }
    std::string text;
    const std::optional<AddressRange> table = layout.region("Decrunch table");
    if (table && data->overlaps(*table)) {
        text = dataCovers(*data) + "the decrunch table (" + rangeText(*table) +
               "), which the decruncher needs until it is done: move the table (decruncher "
               "settings) or the program.";
    }
    const std::optional<AddressRange> decruncher = layout.region("Decruncher");
    if ((decruncher && data->overlaps(*decruncher)) || coversZeroPage(*data, layout.zeroPage)) {
        text = joined(text, dataCovers(*data) +
                                "the decruncher's own bytes, which it runs from while it "
                                "decrunches: move the program.");
    }
    if (layout.effectWrites && data->overlaps({*layout.effectWrites, *layout.effectWrites + 1})) {
        text = joined(text, dataCovers(*data) + toolHex(*layout.effectWrites) +
                                ", where the decrunch effect writes while it decrunches: choose "
                                "no effect or move the program.");
    }
    return text;
}
