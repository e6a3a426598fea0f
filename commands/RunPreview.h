// The last look at a command before it runs: the line itself and, where the run is about to
// replace a file that is there now, a line that says so. OK runs; anything else runs nothing.
#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <vector>

#include "Services.h"
#include "ToolFiles.h"

// "out.prg exists (46,030 bytes, 18 Dec 2026 10:44) and will be replaced."
std::string describeReplacedOutput(const std::string& outputName, std::uintmax_t bytes,
                                   const std::tm& changed);

// The preview's text: the command line exactly, and under it, after a blank line, the line above
// for each output that is an existing regular file and none of its inputs.
std::string previewText(const Services& services, const std::string& commandLine,
                        const std::vector<ToolFiles>& files);

// Shows the preview (OK the default, Cancel beside it); true only when it was closed with OK.
bool previewAllowsRun(Services& services, const std::string& commandLine,
                      const std::vector<ToolFiles>& files);
