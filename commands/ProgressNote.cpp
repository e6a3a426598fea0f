// Writes the running tool's note line and reads the tool's name from its path field.
#include "ProgressNote.h"

#include <optional>
#include <vector>

#include "CommandWords.h"

namespace {

constexpr std::string_view kCut = "...";

// The text cut to at most `bytes` bytes, back to the start of a character.
std::string cutTo(const std::string& text, std::size_t bytes) {
    if (text.size() <= bytes) {
        return text;
    }
    std::size_t cut = bytes > kCut.size() ? bytes - kCut.size() : 0;
    while (cut > 0 && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80) {
        --cut;
    }
    return text.substr(0, cut) + std::string(kCut);
}

}  // namespace

std::string progressNote(std::string_view toolName, const ToolProgress& progress,
                         std::size_t limit) {
    const std::string seconds = " (" + std::to_string(progress.seconds) + " s)";
    std::string note(toolName);
    if (progress.line.empty()) {
        return note + seconds;
    }
    note += ": ";
    const std::size_t used = note.size() + seconds.size();
    return note + cutTo(progress.line, limit > used ? limit - used : 0) + seconds;
}

std::string toolNameOf(std::string_view toolPath, Interpreter interpreter,
                       std::string_view separators, std::string_view fallback) {
    const std::optional<std::vector<std::string>> words = splitCommandWords(toolPath, interpreter);
    if (!words || words->empty()) {
        return std::string(fallback);
    }
    const std::string& path = words->front();
    const std::size_t slash = path.find_last_of(separators);
    const std::string name = slash == std::string::npos ? path : path.substr(slash + 1);
    return name.empty() ? std::string(fallback) : name;
}
