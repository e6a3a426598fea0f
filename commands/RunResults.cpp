// Weighs every output a run writes, so that a run of several inputs is held to each of them.
#include "RunResults.h"

RunResults::RunResults(const Services& services, const std::vector<ToolFiles>& outputs)
    : outputs_(outputs) {
    // Both vectors are filled in the same order, so an index into results_ also finds its output
    // in outputs_; unwritten() relies on it.
    for (const ToolFiles& files : outputs_) {
        results_.emplace_back(services, files);
    }
}

std::string RunResults::unwritten() const {
    std::vector<std::string> names;
    for (std::size_t at = 0; at < results_.size(); ++at) {
        if (!results_[at].writtenDuringTheRun()) {
            names.push_back(outputs_[at].output);
        }
    }
    std::string text;
    for (std::size_t at = 0; at < names.size(); ++at) {
        // The last name is joined with " and ", those between with a comma: three outputs read "a,
        // b and c".
        text += (at == 0 ? "" : at + 1 == names.size() ? " and " : ", ") + names[at];
    }
    return text;
}

std::optional<std::string> RunResults::describe() const {
    std::optional<std::string> lines;
    for (const ResultInNumbers& result : results_) {
        // An output that cannot be weighed is skipped, so the others still get their lines.
        if (const std::optional<std::string> line = result.describe()) {
            lines = lines ? *lines + "\n" + *line : *line;
        }
    }
    return lines;
}

std::optional<std::string> RunResults::describeGrowth(std::string_view toolOutput) const {
    return results_.size() == 1 ? results_.front().describeGrowth(toolOutput) : std::nullopt;
}
