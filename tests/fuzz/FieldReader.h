// Turns fuzz input into a page's ticks and texts: the input's last byte holds the ticks (bit 0
// for the first box), the rest is read as texts in field order, each ended by a backslash and
// one other byte (a doubled backslash stands for one), as FuzzedDataProvider reads strings.
#pragma once

#include <fuzzer/FuzzedDataProvider.h>

#include <cstdint>
#include <initializer_list>
#include <string>

inline void readTicks(FuzzedDataProvider& input, std::initializer_list<bool*> boxes) {
    const auto ticks = input.ConsumeIntegral<std::uint8_t>();
    unsigned bit = 0;
    for (bool* box : boxes) {
        *box = (ticks >> bit++) & 1U;
    }
}

inline void readTexts(FuzzedDataProvider& input, std::initializer_list<std::string*> texts) {
    for (std::string* text : texts) {
        *text = input.ConsumeRandomLengthString();
    }
}
