// What the user is told after pressing a run button, written once: the refusals, and a table of
// every way a run can end. The tests of the builders, the run flow, reading a status and the
// handlers all check against it.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "CommandResult.h"
#include "Services.h"

// The refusals when a required field is empty, word for word (each ends with one space).
inline const CommandResult kCruncherMissingField = CommandResult::refusal(
    "check Executable path or input file(s) or output file ", Refusal::missingField);
inline const CommandResult kBasicMissingField =
    CommandResult::refusal("check Executable path or input file(s) ", Refusal::missingField);

// The last box after a run with status 0 that wrote no out.prg, as a scripted run writes none.
inline const std::string kNoOutputBox =
    "box[Error/16]: The tool ended with status 0 but wrote no output file: out.prg.";

struct RunOutcome {
    const char* name;
    RunStatus status;
    const char* lastBox;  // the box the run flow shows last, as ScriptedServices logs it
};

// Names the row in test output instead of dumping its bytes.
inline void PrintTo(const RunOutcome& row, std::ostream* out) {
    *out << row.name;
}

inline const RunOutcome kRunOutcomes[] = {
    {"ExitZero", {true, 0, 0}, "box[ok/0]: finished"},
    {"ExitZeroWithOutputStillSaysFinished",
     {true, 0, 0, "wrote 1776 bytes (7 blocks) to file \"in.prg.out.prg\""},
     "box[ok/0]: finished"},
    {"Exit1", {true, 1, 0}, "box[Error/16]: The command failed with exit status 1."},
    {"Exit2", {true, 2, 0}, "box[Error/16]: The command failed with exit status 2."},
    {"Exit3", {true, 3, 0}, "box[Error/16]: The command failed with exit status 3."},
    {"Exit255IsNoSignal",
     {true, 255, 0},
     "box[Error/16]: The command failed with exit status 255."},
    {"KilledBySignal1",
     {true, 129, 1},
     "box[Error/16]: The command failed with exit status 129 (signal 1, SIGHUP)."},
    {"KilledBySignal9",
     {true, 137, 9},
     "box[Error/16]: The command failed with exit status 137 (signal 9, SIGKILL)."},
    {"KilledBySignal11",
     {true, 139, 11},
     "box[Error/16]: The command failed with exit status 139 (signal 11, SIGSEGV)."},
    {"KilledBySignal15",
     {true, 143, 15},
     "box[Error/16]: The command failed with exit status 143 (signal 15, SIGTERM)."},
    {"KilledByTheLastNamedSignal",
     {true, 159, 31},
     "box[Error/16]: The command failed with exit status 159 (signal 31, SIGSYS)."},
    {"SignalWithoutAName",
     {true, 160, 32},
     "box[Error/16]: The command failed with exit status 160 (signal 32)."},
    {"SignalWithStatusZero",
     {true, 0, 6},
     "box[Error/16]: The command failed with exit status 0 (signal 6, SIGABRT)."},
    {"WindowsAccessViolation",
     {true, -1073741819, 0},
     "box[Error/16]: The command failed with exit status 0xC0000005."},
    {"WindowsExitMinusOne",
     {true, -1, 0},
     "box[Error/16]: The command failed with exit status 0xFFFFFFFF."},
    {"FailureShowsTheToolsLastWordsUnderTheStatus",
     {true, 255, 0, "error: cant find sys address."},
     "box[Error/16]: The command failed with exit status 255.\n\nerror: cant find sys address."},
    {"MissingToolShowsTheLaunchersWords",
     {true, 127, 0, "sh: 1: /opt/x/exo.bat: not found"},
     "box[Error/16]: The command failed with exit status 127.\n\nsh: 1: /opt/x/exo.bat: not "
     "found"},
    {"SignalAndTail",
     {true, 139, 11, "...\nline 2"},
     "box[Error/16]: The command failed with exit status 139 (signal 11, SIGSEGV).\n\n...\nline 2"},
    {"InterpreterNotStarted",
     {false, 0, 0},
     "box[Error/16]: The command interpreter could not be started."},
    {"InterpreterNotStartedWhateverItsStatus",
     {false, -1, 0},
     "box[Error/16]: The command interpreter could not be started."},
};

inline bool sameStatus(const RunStatus& a, const RunStatus& b) {
    return a.started == b.started && a.exitStatus == b.exitStatus && a.signal == b.signal &&
           a.output == b.output;
}

// The row of the table for this status, or nullptr when the table has none.
inline const RunOutcome* findOutcome(const RunStatus& status) {
    for (const RunOutcome& row : kRunOutcomes) {
        if (sameStatus(row.status, status)) {
            return &row;
        }
    }
    return nullptr;
}

// The last box for this status as the table gives it; a status without a row fails the test.
inline std::string outcomeBox(const RunStatus& status) {
    const RunOutcome* row = findOutcome(status);
    EXPECT_NE(row, nullptr) << "no row in kRunOutcomes for exit status " << status.exitStatus
                            << ", signal " << status.signal;
    return row ? row->lastBox : "";
}

// What that box says, without the caption and icon that the scripted services log before it.
inline std::string outcomeText(const RunStatus& status) {
    const std::string box = outcomeBox(status);
    const std::string::size_type start = box.find("]: ");
    return start == std::string::npos ? box : box.substr(start + 3);
}
