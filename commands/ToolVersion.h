// Which cruncher the 2.x page drives: its version, as the tool itself tells it (`-v`), asked once
// per tool file and time of change, and what the page's choices need of it.
#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "Cruncher2Command.h"
#include "Services.h"

// "3.1.1" from the tool's answer to -v ("Exomizer v3.1.1 Copyright ..."); nothing without one.
std::optional<std::string> readExomizerVersion(std::string_view answer);

// Why the choices cannot run with this version of the tool named TOOL, in words that end
// "Nothing was run."; nothing when they can, or when the version is not one this page knows.
std::optional<std::string> describeGenerationGap(const Cruncher2Fields& fields,
                                                 const std::string& version,
                                                 const std::string& tool);

class ToolVersions {
  public:
    // The version of the tool that the path field names, asked of the tool (through the
    // services, bounded in time) unless it was asked for the same file as it stands now; nothing
    // when the field names no file that can be found for certain, or the answer holds none.
    std::optional<std::string> versionOf(Services& services, const std::string& toolPath);

  private:
    using Key = std::pair<std::filesystem::path, std::filesystem::file_time_type>;
    std::map<Key, std::optional<std::string>> known_;
};
