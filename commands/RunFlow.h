// The steps every run button ends with: preview, run, and an honest report of the outcome.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "CommandResult.h"
#include "ResultCheck.h"
#include "Services.h"
#include "ToolFiles.h"

// A check made again after the preview, right before the run: the refusal, or nothing.
using RunGuard = std::function<std::optional<std::string>()>;

// Shows the command, runs it, waits, then says "finished" or why it failed. Given the files each
// output of the command is made of, a run with status 0 that did not write every output is a
// failure, and "finished" adds the result in numbers and what the check, if any, found. A GUARD
// that refuses after the preview closes stops the run in an "Error" box.
// How a run button's work ended: nothing ran (refused before the preview or right after it, or
// the preview was cancelled), or the command ran, whatever its outcome.
enum class RunEnd { refused, cancelled, ran };

RunEnd runCommandFlow(Services& services, const std::string& commandLine,
                      const std::vector<ToolFiles>& files = {}, const ResultCheck& check = {},
                      const RunGuard& guard = {});

// A refusal goes to an "Error" box and nothing runs; so does a line whose names the interpreter's
// reading cannot be told for certain, a command whose output is one of its inputs, or whose
// inputs cannot start where the target's BASIC starts, as far as the line, read by the
// interpreter's and the tool's rules, and the inputs say so for certain. Any other command goes
// through the run flow, with the files it reads and writes, the overwrite check again right
// before the run, and the check of its result, after the tool check, if any, has refused
// nothing.
// A check of the tool itself (which generation it is), made only once the command has passed
// the checks that read its files: its refusal, if any.
using ToolCheck = std::function<std::optional<std::string>(Services&)>;

RunEnd runOrRefuse(Services& services, const CommandResult& result, const ToolRules& tool,
                   const ResultCheck& check = {}, const ToolCheck& toolCheck = {});

// The failure text for a run that did not end with status 0: the status line, then after a
// blank line the end of what the command wrote, if anything; empty for a success.
std::string describeRunFailure(const RunStatus& status);

// The failure text for a run that ended with status 0 but did not write its output file: the
// tool's words stand under it, as under any failure.
std::string describeMissingOutput(const std::string& outputName, const RunStatus& status);
