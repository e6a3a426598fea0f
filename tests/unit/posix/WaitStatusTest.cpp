// What waitpid() reports for the interpreter, read into a run's outcome and told to the user.
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>

#include "RunFlow.h"
#include "RunOutcomes.h"
#include "ScriptedServices.h"
#include "WaitStatus.h"

extern char** environ;

namespace {

// The wait status of a process that exited with CODE, or that a signal ended, as Linux encodes
// them (checked against real processes below).
constexpr int exitedWith(int code) {
    return code << 8;
}
constexpr int killedBy(int signal) {
    return signal;
}

struct WaitCase {
    const char* name;
    int waitStatus;
    RunStatus status;
};

// Names the row in test output instead of dumping its bytes.
void PrintTo(const WaitCase& row, std::ostream* out) {
    *out << row.name;
}

const WaitCase kCases[] = {
    {"ExitZero", 0, {true, 0, 0}},
    {"Exit3", exitedWith(3), {true, 3, 0}},
    {"Exit255IsNoSignal", exitedWith(255), {true, 255, 0}},
    {"KilledBySignal11", killedBy(11), {true, 139, 11}},
    {"KilledBySignal9", killedBy(9), {true, 137, 9}},
    {"ShellReportsSignal11As139", exitedWith(139), {true, 139, 11}},
};

class WaitStatusOutcome : public testing::TestWithParam<WaitCase> {};

// What the user is then told is the outcome table's row for the status (RunOutcomes.h).
TEST_P(WaitStatusOutcome, ReadsTheStatusAndTellsTheUser) {
    const RunStatus status = runStatusFromWait(GetParam().waitStatus);
    EXPECT_EQ(status.started, GetParam().status.started);
    EXPECT_EQ(status.exitStatus, GetParam().status.exitStatus);
    EXPECT_EQ(status.signal, GetParam().status.signal);

    ScriptedServices services;
    services.runResults.push_back(status);
    runCommandFlow(services, "exo.bat");
    EXPECT_EQ(services.log.back(), outcomeBox(status)) << services.logText();
}

INSTANTIATE_TEST_SUITE_P(Table, WaitStatusOutcome, testing::ValuesIn(kCases),
                         [](const auto& info) { return std::string(info.param.name); });

// The status waitpid() reports for `/bin/sh -c LINE`, as the program reads it.
int waitStatusOf(const char* line) {
    const char* argv[] = {"sh", "-c", line, nullptr};
    pid_t pid = -1;
    if (posix_spawn(&pid, "/bin/sh", nullptr, nullptr, const_cast<char* const*>(argv), environ)) {
        return -1;
    }
    int status = -1;
    waitpid(pid, &status, 0);
    return status;
}

// The table's statuses are the ones real processes give.
TEST(WaitStatusEncoding, MatchesWhatRealProcessesGive) {
    EXPECT_EQ(waitStatusOf("exit 3"), exitedWith(3));
    EXPECT_EQ(waitStatusOf("exit 255"), exitedWith(255));
    EXPECT_EQ(waitStatusOf("kill -KILL $$"), killedBy(9));
    EXPECT_EQ(waitStatusOf("kill -SEGV $$"), killedBy(11));
}

}  // namespace
