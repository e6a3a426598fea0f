// The decruncher dialog's named values per machine, as the tools check them.
#include <gtest/gtest.h>

#include <string>

#include "DecruncherSettings.h"

namespace {

const DecruncherSymbol& symbolNamed(std::string_view name) {
    for (const DecruncherSymbol& symbol : kDecruncherSymbols) {
        if (symbol.symbol == name) {
            return symbol;
        }
    }
    throw std::invalid_argument(std::string(name));
}

// "caption=value|..." of a symbol's named values on one machine.
std::string choicesOf(std::string_view symbol, std::string_view target) {
    std::string text;
    for (const DecruncherChoice& choice : decruncherChoices(symbolNamed(symbol), target)) {
        text += std::string(text.empty() ? "" : "|") + choice.caption + "=" + choice.value;
    }
    return text;
}

TEST(DecruncherSettings, NamesEachMachinesConfigurations) {
    EXPECT_EQ(choicesOf("i_ram_exit", "64"),
              "BASIC, KERNAL and I/O=0x37|KERNAL and I/O, BASIC out=0x36|"
              "all RAM with I/O=0x35|all RAM=0x34");
    EXPECT_EQ(choicesOf("i_ram_during", "128"),
              "BASIC, KERNAL and I/O=0x00|KERNAL and I/O, BASIC out=0x0e|"
              "all RAM with I/O=0x3e|all RAM=0x3f");
    EXPECT_EQ(choicesOf("i_ram_enter", "4"), "ROM=0|RAM=1");
    EXPECT_EQ(choicesOf("i_ram_enter", "16"), "ROM=0|RAM=1");
    EXPECT_EQ(choicesOf("i_ram_exit", "168"),
              "OS ROM, BASIC off=0xff|OS ROM and BASIC=0xfd|all RAM, OS ROM off=0xfe");
    EXPECT_EQ(choicesOf("i_ram_exit", "20"), "");  // the VIC-20 has none to set
    EXPECT_EQ(choicesOf("i_irq_during", "20"), "off (SEI)=0|on (CLI)=1");
    EXPECT_EQ(choicesOf("i_table_addr", "64"), "");
}

TEST(DecruncherSettings, EverySymbolHasALabelAndAHint) {
    EXPECT_EQ(kDecruncherSymbols.size(), 9u);
    for (const DecruncherSymbol& symbol : kDecruncherSymbols) {
        EXPECT_NE(*symbol.caption, '\0') << symbol.symbol;
        EXPECT_NE(*symbol.hint, '\0') << symbol.symbol;
    }
}

}  // namespace
