// Reads the line's names afresh, as the interpreter will a moment later, and compares them
// with the inputs again; the refusal names the link or the name that changed.
#include "OverwriteRecheck.h"

#include <algorithm>
#include <system_error>

#include "LoadedInput.h"
#include "OutputOverInput.h"

namespace fs = std::filesystem;

namespace {

constexpr const char* kNothingRun = " Nothing was run.";

// Where a symbolic link of this name points, as written in it; empty for anything else.
std::string linkTarget(const fs::path& name) {
    std::error_code error;
    if (!fs::is_symlink(name, error)) {
        return {};
    }
    const fs::path target = fs::read_symlink(name, error);
    try {
        return error ? std::string() : target.string();
    } catch (const std::exception&) {
        return "another file";  // a target the system's 8-bit code page cannot write
    }
}

std::optional<ToolWords> wordsOf(const Services& services, const std::string& line,
                                 const ToolRules& rules) {
    return toolWordsOf(services.commandWords(line), rules);
}

}  // namespace

std::string describeUnreadableNames() {
    return "corvinta cannot tell which files this command reads and writes from the way the line "
           "writes their names; write the names without `$(...)`." +
           std::string(kNothingRun);
}

OverwriteRecheck::OverwriteRecheck(const Services& services, std::string line, ToolRules rules)
    : services_(&services), line_(std::move(line)), rules_(std::move(rules)) {
    if (const std::optional<ToolWords> words = wordsOf(services, line_, rules_)) {
        for (const std::string& output : toolOutputs(*words, rules_, opensThrough(services))) {
            outputLinks_.emplace_back(output, linkTarget(services.filePath(output)));
        }
    }
}

std::optional<std::string> OverwriteRecheck::operator()() const {
    if (!services_->commandWords(line_)) {
        return describeUnreadableNames();
    }
    const std::optional<ToolWords> words = wordsOf(*services_, line_, rules_);
    std::optional<std::string> refusal =
        words ? describeOutputOverInput(*services_, *words, rules_) : std::nullopt;
    if (!refusal) {
        return std::nullopt;
    }
    for (const std::string& output : toolOutputs(*words, rules_, opensThrough(*services_))) {
        if (std::string changed = whatChanged(output); !changed.empty()) {
            return "The output file is now also an input: " + changed + "." + kNothingRun;
        }
    }
    return refusal;
}

// "link.prg now points to keep.prg" (or names an output that the line did not name before);
// empty when the name leads where it led.
std::string OverwriteRecheck::whatChanged(const std::string& output) const {
    const std::string target = linkTarget(services_->filePath(output));
    const auto before = std::find_if(outputLinks_.begin(), outputLinks_.end(),
                                     [&output](const auto& link) { return link.first == output; });
    const bool linkMoved = before == outputLinks_.end() || before->second != target;
    if (!target.empty() && linkMoved) {
        return output + " now points to " + target;
    }
    return linkMoved ? output + " is new in the command" : std::string();
}
