// The overwrite check once more, right before the run: the preview may stay open for as long as
// the user likes, and names may lead elsewhere by the time it closes.
#pragma once

#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "Services.h"
#include "ToolFiles.h"

// The refusal of a line whose file names cannot be read for certain as the interpreter reads
// them (a command substitution, say).
std::string describeUnreadableNames();

// Made when the line passed its checks before the preview, it notes where each output name
// leads; called right before the run, it reads the line again and gives the refusal, saying
// what changed, when an output is now also an input (or the line can no longer be read).
class OverwriteRecheck {
  public:
    OverwriteRecheck(const Services& services, std::string line, ToolRules rules);

    std::optional<std::string> operator()() const;

  private:
    std::string whatChanged(const std::string& output) const;

    const Services* services_;
    std::string line_;
    ToolRules rules_;
    // Each output name and where it led when the line was first checked: the link's target, or
    // empty when the name was no symbolic link.
    std::vector<std::pair<std::string, std::string>> outputLinks_;
};
