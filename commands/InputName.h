// Reads an input word as the tools read it: the file they open and the address after its name.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// The ways the tools read an input word.
enum class NameReading {
    // The cruncher 1.1.x and the BASIC tool: the whole word if that file opens, else the word cut
    // once at its last "," (name,address).
    oneComma,
    // The cruncher 2.x and 3.x: the whole word if that file opens, else the word cut at its last
    // "," or "@", whichever comes later, and tried again, up to three cuts
    // (name,address,offset,length); a cut at "@" loads the file raw and is the last.
    commaOrAt,
};

// An input word as a tool reads it.
struct InputName {
    std::string file;                      // the name the tool opens: the last one it tried
    std::optional<std::string> address{};  // the text of the cut nearest the name
    bool raw = false;                      // the address follows "@": the whole file loads there
    std::vector<std::string> further{};    // the texts of the further cuts, offset first

    bool operator==(const InputName&) const = default;
};

// Whether a file of this name opens for reading, as the tool would open it.
using FileOpens = std::function<bool(const std::string& name)>;

// The word read by these rules; where OPENS is empty, no name opens.
InputName readInputName(std::string_view word, NameReading reading, const FileOpens& opens);
