// The check of the 2.x page's result: the same tool decrunches what it made into a temporary
// file, which is compared with what the inputs put into memory (sfx) or with the input (raw).
#pragma once

#include <optional>
#include <string>

#include "Cruncher2Command.h"
#include "ResultCheck.h"
#include "Services.h"

// The line that decrunches OUTPUT into UNPACKED: `TOOL desfx -o UNPACKED -- OUTPUT` for sfx,
// `TOOL raw -d [-b] [-r] -o UNPACKED -- OUTPUT` for a raw crunch; nothing when the mode has no
// check (mem, level, and raw decrunching). The tool stands as typed; the names are quoted.
std::optional<std::string> decrunchLine(const Cruncher2Fields& fields, const Services& services,
                                        const std::string& unpacked, const std::string& output);

// "verified: ..." (with the tool's cycles where it states them), "not verified: ..." when the
// check cannot be made, a failure naming the first difference, or nothing for a mode without a
// check. `commandLine` is the line that ran.
std::optional<CheckOutcome> checkCruncher2Result(Services& services, const Cruncher2Fields& fields,
                                                 const std::string& commandLine);

// " in 0.17 million cycles (about 0.17 s at 1 MHz)" from the tool's "Decrunch took 0.174540
// Mcycles"; empty when the words hold no such line.
std::string describeCycles(const std::string& toolWords);
