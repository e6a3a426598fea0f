// Reads an input file the way the crunchers load it, keeping to what a program file can hold.
#include "LoadedInput.h"

#include <algorithm>
#include <array>
#include <cctype>

namespace {

constexpr std::size_t kLoadAddressSize = 2;
constexpr std::size_t kHexBase = 16;
constexpr std::size_t kOctalBase = 8;
constexpr std::size_t kDecimalBase = 10;

// Openings by which the later generations take a file for another machine's format: Atari
// executables, Oric tapes, AppleSingle files.
const std::array<std::vector<unsigned char>, 3> kOtherFormats = {{
    {0xFF, 0xFF},
    {0x16, 0x16, 0x16},
    {0x00, 0x05, 0x16, 0x00, 0x00, 0x02, 0x00, 0x00},
}};
// A file beside the input, named as it with this added, makes it a BBC Micro file.
constexpr const char* kBbcInformation = ".inf";

std::optional<unsigned> digitsIn(const std::string& text, std::size_t from, unsigned base) {
    if (from >= text.size()) {
        return std::nullopt;
    }
    unsigned long value = 0;
    for (std::size_t at = from; at < text.size(); ++at) {
        const char c = static_cast<char>(std::tolower(static_cast<unsigned char>(text[at])));
        const std::size_t digit = std::string_view("0123456789abcdef").find(c);
        if (digit >= base || (value = value * base + digit) >= kMemorySize) {
            return std::nullopt;
        }
    }
    return static_cast<unsigned>(value);
}

// A regular file of at most what a program file can hold, without waiting on anything else.
std::optional<std::vector<unsigned char>> readBounded(const Services& services,
                                                      const std::string& name) {
    const FileRead read =
        services.readFile(services.filePath(name), kMemorySize + kLoadAddressSize);
    if (read.outcome != FileRead::Outcome::read) {
        return std::nullopt;
    }
    return std::vector<unsigned char>(read.bytes.begin(), read.bytes.end());
}

bool inOtherFormat(const Services& services, const std::string& name,
                   const std::vector<unsigned char>& bytes) {
    for (const std::vector<unsigned char>& opening : kOtherFormats) {
        if (bytes.size() >= opening.size() &&
            std::equal(opening.begin(), opening.end(), bytes.begin())) {
            return true;
        }
    }
    return services.readFile(services.filePath(name + kBbcInformation), 0).opens();
}

// The input loaded as one reading of its name loads it.
std::optional<LoadedInput> loadAs(const Services& services, const InputName& input,
                                  NameReading reading) {
    if (!input.further.empty()) {
        return std::nullopt;  // an offset and a length: rarely used, and read differently by 1.1.x
    }
    std::optional<std::vector<unsigned char>> bytes = readBounded(services, input.file);
    if (!bytes) {
        return std::nullopt;
    }
    const bool laterGeneration = reading == NameReading::commaOrAt;
    if (!input.address && laterGeneration && inOtherFormat(services, input.file, *bytes)) {
        return std::nullopt;
    }
    const std::size_t skipped = input.raw ? 0 : kLoadAddressSize;
    if (bytes->size() < skipped) {
        return std::nullopt;
    }
    const std::optional<unsigned> start =
        input.address ? readAddress(*input.address)
                      : std::optional<unsigned>((*bytes)[0] | ((*bytes)[1] << 8));
    if (!start || *start + bytes->size() - skipped > kMemorySize) {
        return std::nullopt;
    }
    bytes->erase(bytes->begin(), bytes->begin() + static_cast<std::ptrdiff_t>(skipped));
    return LoadedInput{input.file, *start, std::move(*bytes)};
}

}  // namespace

FileOpens opensThrough(const Services& services) {
    return [&services](const std::string& name) {
        return services.readFile(services.filePath(name), 0).opens();
    };
}

std::optional<unsigned> readAddress(const std::string& text) {
    if (text.starts_with('$')) {
        return digitsIn(text, 1, kHexBase);
    }
    if (text.starts_with("0x") || text.starts_with("0X")) {
        return digitsIn(text, 2, kHexBase);
    }
    if (text.size() > 1 && text.starts_with('0')) {
        return digitsIn(text, 1, kOctalBase);
    }
    return digitsIn(text, 0, kDecimalBase);
}

std::optional<LoadedInput> loadInput(const Services& services, const std::string& word,
                                     const std::vector<NameReading>& readings) {
    const FileOpens opens = opensThrough(services);
    std::optional<LoadedInput> agreed;
    for (const NameReading reading : readings) {
        std::optional<LoadedInput> loaded =
            loadAs(services, readInputName(word, reading, opens), reading);
        const bool differs = agreed && loaded &&
                             (loaded->name != agreed->name || loaded->start != agreed->start ||
                              loaded->bytes != agreed->bytes);
        if (!loaded || differs) {
            return std::nullopt;
        }
        agreed = std::move(loaded);
    }
    return agreed;
}
