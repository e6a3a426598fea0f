// Reads the cruncher's version, finds its file, and tells what the choices need of it.
#include "ToolVersion.h"

#include <cstdlib>
#include <system_error>
#include <vector>

#include "CommandWords.h"
#include "OptionWords.h"

namespace fs = std::filesystem;

namespace {

constexpr std::string_view kVersionMark = "Exomizer v";
constexpr const char* kNothingRun = " Nothing was run.";

// The words of the other options field that only the 3.x generation knows.
constexpr std::string_view kOptions3x[] = {"-y", "-T", "-P", "-N"};

bool isRegularFile(const fs::path& path) {
    std::error_code error;
    return fs::is_regular_file(path, error);
}

// Where the interpreter finds a bare NAME: the folders of PATH in order.
std::optional<fs::path> foundOnPath(const Services& services, const std::string& name) {
    const char* path = std::getenv("PATH");
    const char listSeparator = services.interpreter() == Interpreter::windowsCmd ? ';' : ':';
    std::string_view folders = path ? path : "";
    while (!folders.empty()) {
        const std::size_t end = std::min(folders.find(listSeparator), folders.size());
        const std::string folder(folders.substr(0, end));
        const fs::path candidate = services.filePath(folder.empty() ? name : folder + "/" + name);
        if (isRegularFile(candidate)) {
            return candidate;
        }
        folders.remove_prefix(std::min(end + 1, folders.size()));
    }
    return std::nullopt;
}

// The file the field starts, when the field is one plain word naming a file that exists.
std::optional<fs::path> toolFile(const Services& services, const std::string& toolPath) {
    const auto words = splitCommandWords(toolPath, services.interpreter());
    if (!words || words->size() != 1 || words->front().empty()) {
        return std::nullopt;
    }
    const std::string& word = words->front();
    if (word.find_first_of(services.pathSeparators()) == std::string::npos) {
        return foundOnPath(services, word);
    }
    const fs::path file = services.filePath(word);
    return isRegularFile(file) ? std::optional(file) : std::nullopt;
}

// "C65" of "C65 (65), 3.x": the target as the list names it.
std::string targetName(const Cruncher2Target& target) {
    const std::string caption = target.caption;
    return caption.substr(0, caption.find(" ("));
}

// What of the choices only 3.x knows, as "the target C65", "-l auto", "the option -y".
std::optional<std::string> needs3x(const Cruncher2Fields& fields) {
    if (fields.target < kCruncher2Targets.size() && kCruncher2Targets[fields.target].only3x) {
        return "The target " + targetName(kCruncher2Targets[fields.target]);
    }
    if (fields.mode == Cruncher2Mode::mem && fields.isTicked("load2") &&
        fields.valueIn("Edit15") == "auto") {
        return std::string("The load address auto (-l auto)");
    }
    // A word of the other options that starts with one of them (glued values too: -y0801).
    for (const std::string& word : readOptionWords(fields.otherOptions).words) {
        for (const std::string_view option : kOptions3x) {
            if (word.starts_with(option)) {
                return "The option " + std::string(option);
            }
        }
    }
    return std::nullopt;
}

}  // namespace

std::optional<std::string> readExomizerVersion(std::string_view answer) {
    const std::size_t mark = answer.find(kVersionMark);
    if (mark == std::string_view::npos) {
        return std::nullopt;
    }
    const std::string_view rest = answer.substr(mark + kVersionMark.size());
    const std::size_t end = rest.find_first_not_of("0123456789.");
    const std::string version(rest.substr(0, end));
    if (version.empty() || version.front() == '.' || version.find('.') == std::string::npos) {
        return std::nullopt;
    }
    return version;
}

std::optional<std::string> describeGenerationGap(const Cruncher2Fields& fields,
                                                 const std::string& version,
                                                 const std::string& tool) {
    if (version.starts_with("1.")) {
        return "The tool at " + tool + " is exomizer " + version +
               ", which this page does not speak: use the 1.1.4-5 page." + kNothingRun;
    }
    if (!version.starts_with("2.")) {
        return std::nullopt;
    }
    const std::optional<std::string> choice = needs3x(fields);
    if (!choice) {
        return std::nullopt;
    }
    return *choice + " needs exomizer 3.x; the tool at " + tool + " is " + version + "." +
           kNothingRun;
}

std::optional<std::string> ToolVersions::versionOf(Services& services,
                                                   const std::string& toolPath) {
    const std::optional<fs::path> file = toolFile(services, toolPath);
    std::error_code error;
    const fs::file_time_type changed =
        file ? fs::last_write_time(*file, error) : Key::second_type{};
    if (!file || error) {
        return std::nullopt;
    }
    const Key key{*file, changed};
    if (const auto known = known_.find(key); known != known_.end()) {
        return known->second;
    }
    const RunStatus answer = services.askTool(services.quoteForInterpreter(file->string()) + " -v");
    const std::optional<std::string> version =
        answer.started ? readExomizerVersion(answer.standardOutputEnd) : std::nullopt;
    known_[key] = version;
    return version;
}
