// The decruncher symbols as the tools' own reference for them describes them, and the memory
// configurations each machine's decruncher writes (the C64's $01, the C128's $FF00, the
// C16/Plus/4 ROM or RAM switch, the Atari's $D301), as the tools check them.
#include "DecruncherSettings.h"

#include "RequiredField.h"
#include "ShellQuote.h"

namespace {

using Kind = DecruncherSymbol::Kind;

constexpr const char* kIrqHint = "0: interrupts off (SEI), 1: on (CLI); empty: the tool's default";

constexpr DecruncherSymbol kSymbols[] = {
    {"i_ram_enter", "RAM on enter",
     "which configuration the decruncher finds when it starts (it sets nothing, it only "
     "assumes); empty: the machine's ROM configuration",
     Kind::ram},
    {"i_ram_during", "RAM during", "the configuration while it decrunches; empty: as it needs",
     Kind::ram},
    {"i_ram_exit", "RAM on exit",
     "the configuration the program starts in; empty: the machine's ROM configuration", Kind::ram},
    {"i_irq_enter", "IRQ on enter", kIrqHint, Kind::irq},
    {"i_irq_during", "IRQ during", kIrqHint, Kind::irq},
    {"i_irq_exit", "IRQ on exit", kIrqHint, Kind::irq},
    {"i_load_addr", "load address",
     "where the crunched file loads and starts, without a BASIC line (0x2000, $2000); empty: "
     "at the machine's BASIC start, with a BASIC line",
     Kind::typed},
    {"i_line_number", "BASIC line number",
     "the number of the BASIC line that starts the decruncher; not with a load address",
     Kind::typed},
    {"i_table_addr", "table address",
     "where the decrunch table's 156 bytes go while it decrunches (0xc000, $C000); empty: the "
     "tape buffer $0334, $0B00 on the C128, $0600 on the Atari",
     Kind::typed},
};

constexpr DecruncherChoice kIrqChoices[] = {{"off (SEI)", "0"}, {"on (CLI)", "1"}};

constexpr DecruncherChoice kC64[] = {
    {"BASIC, KERNAL and I/O", "0x37"},
    {"KERNAL and I/O, BASIC out", "0x36"},
    {"all RAM with I/O", "0x35"},
    {"all RAM", "0x34"},
};
constexpr DecruncherChoice kC128[] = {
    {"BASIC, KERNAL and I/O", "0x00"},
    {"KERNAL and I/O, BASIC out", "0x0e"},
    {"all RAM with I/O", "0x3e"},
    {"all RAM", "0x3f"},
};
constexpr DecruncherChoice kRomOrRam[] = {{"ROM", "0"}, {"RAM", "1"}};
constexpr DecruncherChoice kC65[] = {{"ROM", "0xff"}, {"all RAM", "0"}};
constexpr DecruncherChoice kAtari[] = {
    {"OS ROM, BASIC off", "0xff"},
    {"OS ROM and BASIC", "0xfd"},
    {"all RAM, OS ROM off", "0xfe"},
};

struct MachineChoices {
    std::string_view target;
    std::span<const DecruncherChoice> choices;
};

// The machines whose decruncher writes a configuration; the VIC-20s, the Apple II, the PET and
// the BBC Micro have none to set.
constexpr MachineChoices kRamChoices[] = {
    {"64", kC64},     {"128", kC128}, {"16", kRomOrRam}, {"4", kRomOrRam},
    {"1", kRomOrRam}, {"65", kC65},   {"168", kAtari},
};

std::span<const DecruncherChoice> ramChoices(std::string_view target) {
    for (const MachineChoices& machine : kRamChoices) {
        if (machine.target == target) {
            return machine.choices;
        }
    }
    return {};
}

bool isSet(const DecruncherValues& values, std::string_view symbol) {
    const auto found = values.find(symbol);
    return found != values.end() && !holdsNothing(found->second);
}

}  // namespace

constexpr std::span<const DecruncherSymbol> kDecruncherSymbols{kSymbols};

std::span<const DecruncherChoice> decruncherChoices(const DecruncherSymbol& symbol,
                                                    std::string_view target) {
    switch (symbol.kind) {
        case Kind::ram:
            return ramChoices(target);
        case Kind::irq:
            return kIrqChoices;
        case Kind::typed:
            break;
    }
    return {};
}

std::string decruncherWords(const DecruncherValues& values, Interpreter interpreter) {
    std::string words;
    for (const DecruncherSymbol& symbol : kDecruncherSymbols) {
        if (isSet(values, symbol.symbol)) {
            const std::string word =
                std::string("-D") + symbol.symbol + "=" + values.find(symbol.symbol)->second;
            words += ' ';  // appended piece by piece: GCC 12 at -O3 warns falsely on " " + word
            words += quoteOptionValue(word, interpreter);
        }
    }
    return words;
}

std::string decruncherConflict(const DecruncherValues& values) {
    if (isSet(values, "i_load_addr") && isSet(values, "i_line_number")) {
        return "The decruncher's load address and its BASIC line number exclude each other: a "
               "file that loads at an address of its own has no BASIC line. Clear one of them "
               "(decruncher...). Nothing was run.";
    }
    return {};
}

std::string decruncherCaption(std::size_t settingsMade) {
    return settingsMade == 0 ? kDecruncherCaption
                             : "(-D) decruncher: " + std::to_string(settingsMade) + " set";
}
