// The steps every run button ends with: preview, run, and an honest report of the outcome.
#pragma once

#include <optional>
#include <string>

#include "CommandResult.h"
#include "Services.h"
#include "ToolFiles.h"

// Shows the command, runs it, waits, then says "finished" or why it failed. Given the files the
// command reads and writes, "finished" adds the result in numbers when the run wrote its output.
void runCommandFlow(Services& services, const std::string& commandLine,
                    const std::optional<ToolFiles>& files = std::nullopt);

// A refusal goes to an "Error" box and nothing runs; so does a command whose output is one of
// its inputs, or whose inputs cannot start where the target's BASIC starts, as far as the line,
// read by the interpreter's and the tool's rules, and the inputs say so for certain. Any other
// command goes through the run flow, with the files it reads and writes.
void runOrRefuse(Services& services, const CommandResult& result, const ToolRules& tool);

// The failure text for a run that did not end with status 0: the status line, then after a
// blank line the end of what the command wrote, if anything; empty for a success.
std::string describeRunFailure(const RunStatus& status);
