// The tools try the whole input word first, so a file whose name holds "," or "@" is read as
// itself; only a word that names no file is cut into a name and the numbers after it.
#include "InputName.h"

#include <algorithm>

namespace {

constexpr std::size_t kMostCutsOneComma = 1;
constexpr std::size_t kMostCutsCommaOrAt = 3;

std::size_t lastCut(const std::string& name, NameReading reading) {
    return reading == NameReading::oneComma ? name.rfind(',') : name.find_last_of(",@");
}

}  // namespace

InputName readInputName(std::string_view word, NameReading reading, const FileOpens& opens) {
    const std::size_t mostCuts =
        reading == NameReading::oneComma ? kMostCutsOneComma : kMostCutsCommaOrAt;
    InputName read{.file = std::string(word)};
    std::vector<std::string> cuts;  // the farthest from the name first
    while (cuts.size() < mostCuts && !read.raw && !(opens && opens(read.file))) {
        const std::size_t at = lastCut(read.file, reading);
        if (at == std::string::npos) {
            break;
        }
        read.raw = read.file[at] == '@';
        cuts.push_back(read.file.substr(at + 1));
        read.file.erase(at);
    }
    if (!cuts.empty()) {
        read.address = cuts.back();
        cuts.pop_back();
        read.further.assign(cuts.rbegin(), cuts.rend());
    }
    return read;
}
