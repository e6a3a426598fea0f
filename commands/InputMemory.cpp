// Reads input words and files as the 2.x and 3.x crunchers do, into a picture of memory.
#include "InputMemory.h"

#include <cstdlib>

namespace {

constexpr int kMostCuts = 3;

unsigned loadAddressOf(const std::string& bytes) {
    return static_cast<unsigned char>(bytes[0]) | static_cast<unsigned char>(bytes[1]) << 8;
}

}  // namespace

std::optional<unsigned> readAddress(const std::string& text) {
    const bool dollar = text.starts_with('$');
    const std::string digits = dollar ? text.substr(1) : text;
    if (digits.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const unsigned long value = std::strtoul(digits.c_str(), &end, dollar ? 16 : 0);
    if (*end != '\0' || value > 0xFFFF || digits[0] == '-' || digits[0] == '+') {
        return std::nullopt;
    }
    return static_cast<unsigned>(value);
}

std::optional<InputWord> readInputWord(const std::string& word,
                                       const std::function<bool(const std::string&)>& exists) {
    std::string name = word;
    std::vector<std::string> parts;  // what was cut off at ',', first part first
    for (int cut = 0; cut <= kMostCuts && !name.empty(); ++cut) {
        if (exists(name)) {
            if (parts.size() > 1) {
                return std::nullopt;  // an offset or a length into the file
            }
            std::optional<unsigned> address;
            if (!parts.empty() && !(address = readAddress(parts.front()))) {
                return std::nullopt;
            }
            return InputWord{name, address, false};
        }
        const std::size_t at = name.find_last_of(",@");
        if (at == std::string::npos || cut == kMostCuts) {
            return std::nullopt;
        }
        const std::string part = name.substr(at + 1);
        const bool rawLoad = name[at] == '@';
        name.erase(at);
        if (rawLoad) {
            const std::optional<unsigned> address = readAddress(part);
            if (!address || !parts.empty() || !exists(name)) {
                return std::nullopt;
            }
            return InputWord{name, address, true};
        }
        parts.insert(parts.begin(), part);
    }
    return std::nullopt;
}

std::optional<InputMemory> InputMemory::load(
    const std::vector<InputWord>& inputs,
    const std::function<std::optional<std::string>(const std::string&)>& bytesOf) {
    InputMemory memory;
    for (const InputWord& input : inputs) {
        std::optional<std::string> bytes = bytesOf(input.file);
        if (!bytes || (!input.raw && bytes->size() < 2)) {
            return std::nullopt;
        }
        unsigned address = input.raw ? 0 : loadAddressOf(*bytes);
        if (!input.raw) {
            bytes->erase(0, 2);  // a load address is dropped even when the word names another
        }
        address = input.address.value_or(address);
        if (address + bytes->size() > kSize) {
            return std::nullopt;
        }
        for (const char byte : *bytes) {
            memory.bytes_[address++] = static_cast<unsigned char>(byte);
        }
    }
    return memory;
}

std::optional<unsigned> InputMemory::firstDifference(const std::string& prg,
                                                     unsigned trimmedBelow) const {
    const unsigned start = prg.size() >= 2 ? loadAddressOf(prg) : kSize;
    const std::size_t length = prg.size() >= 2 ? prg.size() - 2 : 0;
    for (unsigned address = 0; address < kSize; ++address) {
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
    for (std::size_t at = 0; at < prg.size() - 2 && start + at < kSize; ++at) {
        if (bytes_[start + at] >= 0) {
            return true;
        }
    }
    return false;
}

unsigned InputMemory::lowest() const {
    unsigned address = 0;
    while (address < kSize && bytes_[address] < 0) {
        ++address;
    }
    return address;
}
