// The steps every run button ends with: preview, run, and an honest report of the outcome.
#pragma once

#include <string>

#include "CommandResult.h"
#include "Services.h"

// Shows the command, runs it, waits, then says "finished" or why it failed.
void runCommandFlow(Services& services, const std::string& commandLine);

// A refusal goes to an "Error" box and nothing runs; a command goes through the run flow.
void runOrRefuse(Services& services, const CommandResult& result);

// The failure text for a run that did not end with status 0: the status line, then after a
// blank line the end of what the command wrote, if anything; empty for a success.
std::string describeRunFailure(const RunStatus& status);
