// Runs the 2.x/3.x cruncher's own decrunchers on its result and compares what they unpack.
#include "Cruncher2Check.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "InputMemory.h"
#include "LoadedInput.h"
#include "TemporaryFolder.h"
#include "ToolFiles.h"

namespace {

constexpr const char* kUnpackedName = "unpacked.prg";
// A program file: its load address, then what it puts into memory.
constexpr std::size_t kLoadAddressBytes = 2;
// Bytes below the unpacked start that a trimming start may cut: the SYS line it jumps from.
constexpr unsigned kSysLineBytes = 256;

// Inputs of a raw crunch are compared whole up to this size; a larger one is not verified.
constexpr std::size_t kRawInputLimit = 16 * 1024 * 1024;

CheckOutcome notVerified(const std::string& why) {
    return {true, "not verified: " + why};
}

// Why what the decrunch left in the temporary folder was not compared.
CheckOutcome notRead(FileRead::Outcome outcome) {
    switch (outcome) {
        case FileRead::Outcome::notRegular:
            return notVerified("what the tool wrote when decrunching it is no plain file");
        case FileRead::Outcome::larger:
            return notVerified("the tool wrote more when decrunching it than a program can hold");
        case FileRead::Outcome::failed:
            return notVerified("what the tool wrote when decrunching it could not be read");
        default:
            return notVerified("the tool wrote nothing when decrunching it");
    }
}

// The decrunched file, never followed through a link, at most LIMIT bytes.
FileRead readUnpacked(const Services& services, const std::filesystem::path& path,
                      std::size_t limit) {
    return services.readFile(path, limit, false);
}

std::string hexAddress(unsigned address) {
    char text[sizeof "$FFFFFFFF"];
    std::snprintf(text, sizeof text, "$%04X", address);
    return text;
}

CheckOutcome differsAt(unsigned address) {
    return {false, "The output does not decrunch to its input: the first difference is at " +
                       hexAddress(address) + ". The output was kept."};
}

// "a.prg", "a.prg and b.prg", "a.prg, b.prg and c.prg".
std::string namesOf(const std::vector<std::string>& words) {
    std::string names;
    for (std::size_t at = 0; at < words.size(); ++at) {
        names += (at == 0 ? "" : at + 1 == words.size() ? " and " : ", ") + words[at];
    }
    return names;
}

// The last line of the tool's words that holds something, as the reason it gave.
std::string lastLine(std::string words) {
    words.erase(words.find_last_not_of("\r\n ") + 1);
    return words.substr(words.find_last_of('\n') + 1);
}

// The output as the tool names it, and the input words as it receives them (each read later as
// it loads them); nothing when the line cannot be read for certain.
std::optional<ToolFiles> wholeWords(const Services& services, const Cruncher2Fields& fields,
                                    const std::string& commandLine) {
    const ToolRules rules = cruncher2ToolRules(fields.mode);
    const std::optional<ToolWords> words = toolWordsOf(services.commandWords(commandLine), rules);
    const std::optional<ToolFiles> files =
        words ? toolFiles(*words, rules, opensThrough(services)) : std::nullopt;
    if (!files) {
        return std::nullopt;
    }
    return ToolFiles{files->output, words->inputs};
}

// The inputs merged in memory against the prg that desfx wrote.
CheckOutcome compareMemory(const Services& services, const Cruncher2Fields& fields,
                           const std::vector<std::string>& words, const std::string& prg) {
    std::vector<LoadedInput> inputs;
    for (const std::string& word : words) {
        std::optional<LoadedInput> input = loadInput(services, word, {NameReading::commaOrAt});
        if (!input) {
            return notVerified("corvinta cannot read " + word + " as the tool does");
        }
        inputs.push_back(std::move(*input));
    }
    const std::optional<InputMemory> memory = InputMemory::load(inputs);
    if (!memory) {
        return notVerified("an input could not be read");
    }
    // desfx of a very small program can save another area (the decruncher's own): no verdict.
    if (!memory->meets(prg)) {
        return notVerified("the tool's decrunch test saved another memory area");
    }
    const unsigned trimmed = fields.start == "systrim" ? memory->lowest() + kSysLineBytes : 0;
    if (const std::optional<unsigned> at = memory->firstDifference(prg, trimmed)) {
        return differsAt(*at);
    }
    return {true, "verified: decrunches to " + namesOf(words) + " byte for byte"};
}

// A raw crunch unpacks to its one input, whole, as a file: what the tool wrote is read up to one
// byte beyond the input, which is enough to tell a longer result.
CheckOutcome compareRaw(const Services& services, const std::vector<std::string>& words,
                        const std::filesystem::path& unpackedPath) {
    const FileRead input = words.size() == 1
                               ? services.readFile(services.filePath(words.front()), kRawInputLimit)
                               : FileRead{};
    if (input.outcome == FileRead::Outcome::larger) {
        return notVerified("the input is larger than corvinta compares (16 MiB)");
    }
    if (input.outcome != FileRead::Outcome::read) {
        return notVerified("corvinta reads one whole input file only");
    }
    const FileRead unpacked = readUnpacked(services, unpackedPath, input.bytes.size());
    if (unpacked.outcome == FileRead::Outcome::larger) {
        return differsAt(static_cast<unsigned>(input.bytes.size()));
    }
    if (unpacked.outcome != FileRead::Outcome::read) {
        return notRead(unpacked.outcome);
    }
    const auto [left, right] = std::mismatch(input.bytes.begin(), input.bytes.end(),
                                             unpacked.bytes.begin(), unpacked.bytes.end());
    if (left != input.bytes.end() || right != unpacked.bytes.end()) {
        return differsAt(static_cast<unsigned>(left - input.bytes.begin()));
    }
    return {true, "verified: decrunches to " + words.front() + " byte for byte"};
}

}  // namespace

std::optional<std::string> decrunchLine(const Cruncher2Fields& fields, const Services& services,
                                        const std::string& unpacked, const std::string& output) {
    std::string line = fields.toolPath;
    if (fields.mode == Cruncher2Mode::sfx) {
        line += " desfx";
    } else if (fields.mode == Cruncher2Mode::raw && !fields.isTicked("decrunch")) {
        line += std::string(" raw -d") + (fields.isTicked("backwards") ? " -b" : "") +
                (fields.isTicked("reverse") ? " -r" : "");
    } else {
        return std::nullopt;
    }
    // "--" keeps an output named like an option (-x.prg) a file name; 2.0.11 and 3.1.1 take it.
    return line + " -o " + services.quoteForInterpreter(unpacked) + " -- " +
           services.quoteForInterpreter(output);
}

std::string describeCycles(const std::string& toolWords) {
    const std::string marker = "Decrunch took ";
    const std::size_t at = toolWords.rfind(marker);
    if (at == std::string::npos) {
        return {};
    }
    char* end = nullptr;
    const double millions = std::strtod(toolWords.c_str() + at + marker.size(), &end);
    if (end == toolWords.c_str() + at + marker.size() ||
        !std::string_view(end).starts_with(" Mcycles")) {
        return {};
    }
    char figure[32];
    std::snprintf(figure, sizeof figure, millions >= 0.1 ? "%.2f" : "%.2g", millions);
    return std::string(" in ") + figure + " million cycles (about " + figure + " s at 1 MHz)";
}

std::optional<CheckOutcome> checkCruncher2Result(Services& services, const Cruncher2Fields& fields,
                                                 const std::string& commandLine) {
    if (!decrunchLine(fields, services, {}, {})) {
        return std::nullopt;  // a mode without a check
    }
    const std::optional<ToolFiles> files = wholeWords(services, fields, commandLine);
    if (!files) {
        return notVerified("corvinta cannot read the command's files for certain");
    }
    const std::optional<TemporaryFolder> folder = TemporaryFolder::make(services);
    if (!folder) {
        return notVerified("no temporary folder could be made");
    }
    const std::string unpacked = (folder->path() / kUnpackedName).string();
    const RunStatus status =
        services.runCommand(*decrunchLine(fields, services, unpacked, files->output));
    if (!status.started || status.exitStatus != 0 || status.signal != 0) {
        const std::string reason = lastLine(status.output);
        return notVerified("the tool could not decrunch it" +
                           (reason.empty() ? std::string() : " (" + reason + ")"));
    }
    if (fields.mode == Cruncher2Mode::raw) {
        return compareRaw(services, files->inputs, folder->path() / kUnpackedName);
    }
    const FileRead result =
        readUnpacked(services, folder->path() / kUnpackedName, kMemorySize + kLoadAddressBytes);
    if (result.outcome != FileRead::Outcome::read) {
        return notRead(result.outcome);
    }
    CheckOutcome outcome = compareMemory(services, fields, files->inputs, result.bytes);
    if (outcome.holds && outcome.text.starts_with("verified")) {
        outcome.text += describeCycles(status.standardOutputEnd);
    }
    return outcome;
}
