// The sfx decruncher's settings that the 2.x page offers in its decruncher dialog: the symbols
// the tool takes as -D<symbol>=<value>, what each means, and the values worth a name on each
// machine.
#pragma once

#include <cstddef>
#include <functional>
#include <map>
#include <span>
#include <string>
#include <string_view>

#include "Interpreter.h"

// A value with the words a user knows it by: {"all RAM with I/O", "0x35"}.
struct DecruncherChoice {
    const char* caption;
    const char* value;
};

// One setting: its symbol, the label of its control, its hint, and whether its named choices
// are the machine's memory configurations (RAM), the interrupt flag (IRQ) or none (an address
// or a number, typed).
struct DecruncherSymbol {
    enum class Kind { ram, irq, typed };
    const char* symbol;
    const char* caption;
    const char* hint;
    Kind kind;
};

// The settings in the order the dialog shows and the builder writes them.
extern const std::span<const DecruncherSymbol> kDecruncherSymbols;

// The named values of SYMBOL for the machine numbered TARGET (the -t number, "64"); empty where
// the symbol takes an address or a number, or the machine has no configurations to name.
std::span<const DecruncherChoice> decruncherChoices(const DecruncherSymbol& symbol,
                                                    std::string_view target);

// Symbol -> value, as the dialog holds them; a symbol without a value (or with a blank one) is
// left to the tool.
using DecruncherValues = std::map<std::string, std::string, std::less<>>;

// " -Di_ram_exit=0x35 -Di_irq_exit=0": each set symbol as one word, in the table's order, its
// value quoted for the interpreter only when it needs to be.
std::string decruncherWords(const DecruncherValues& values, Interpreter interpreter);

// Why the set values cannot go together, or empty: the BASIC line number needs the BASIC line
// that a load address of its own takes away.
std::string decruncherConflict(const DecruncherValues& values);

// The 2.x page's button that opens the dialog: "(-D) decruncher...", or with the number of
// settings made, "(-D) decruncher: 2 set".
inline constexpr const char* kDecruncherCaption = "(-D) decruncher...";
std::string decruncherCaption(std::size_t settingsMade);
