// The inputs of a crunch in a picture of memory, against what the result unpacks to.
#include "InputMemory.h"

namespace {

unsigned loadAddressOf(const std::string& bytes) {
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

}  // namespace

std::optional<InputMemory> InputMemory::load(const std::vector<LoadedInput>& inputs) {
    InputMemory memory;
    for (const LoadedInput& input : inputs) {
        unsigned address = input.start;
        if (address + input.bytes.size() > kMemorySize) {
            return std::nullopt;
        }
        for (const unsigned char byte : input.bytes) {
            memory.bytes_[address++] = byte;
        }
    }
    return memory;
}

std::optional<unsigned> InputMemory::firstDifference(const std::string& prg,
                                                     unsigned trimmedBelow) const {
    const unsigned start = prg.size() >= 2 ? loadAddressOf(prg) : kMemorySize;
    const std::size_t length = prg.size() >= 2 ? prg.size() - 2 : 0;
    for (unsigned address = 0; address < kMemorySize; ++address) {
        if (bytes_[address] < 0) {
            continue;
        }
        const bool unpacked = address >= start && address - start < length;
        if (!unpacked && !(address < start && address < trimmedBelow)) {
            return address;
        }
        if (unpacked && static_cast<unsigned char>(prg[2 + address - start]) != bytes_[address]) {
            return address;
        }
    }
    return std::nullopt;
}

bool InputMemory::meets(const std::string& prg) const {
    if (prg.size() < 3) {
        return false;
    }
    const unsigned start = loadAddressOf(prg);
    for (std::size_t at = 0; at < prg.size() - 2 && start + at < kMemorySize; ++at) {
        if (bytes_[start + at] >= 0) {
            return true;
        }
    }
    return false;
}

unsigned InputMemory::lowest() const {
    unsigned address = 0;
    while (address < kMemorySize && bytes_[address] < 0) {
        ++address;
    }
    return address;
}
