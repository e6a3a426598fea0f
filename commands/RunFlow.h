// The steps every run button ends with: preview, run, and an honest report of the outcome.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "CommandResult.h"
#include "ResultCheck.h"
#include "Services.h"
#include "ToolFiles.h"

// How a run button's work ended: nothing ran (refused before the preview, or the preview was
// cancelled), or the command ran, whatever its outcome.
enum class RunEnd { refused, cancelled, ran };

// Shows the command, runs it, waits, then says "finished" or why it failed. Given the files the
// command reads and writes, a run with status 0 that did not write its output is a failure, and
// "finished" adds the result in numbers and what the check, if any, found.
RunEnd runCommandFlow(Services& services, const std::string& commandLine,
                      const std::optional<ToolFiles>& files = std::nullopt,
                      const ResultCheck& check = {});

// A refusal goes to an "Error" box and nothing runs; so does a command whose output is one of
// its inputs, or whose inputs cannot start where the target's BASIC starts, as far as the line,
// read by the interpreter's and the tool's rules, and the inputs say so for certain. Any other
// command goes through the run flow, with the files it reads and writes and the check of its
// result, after the tool check, if any, has refused nothing.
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
