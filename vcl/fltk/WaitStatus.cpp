// The shell's convention: an exit status above 128 means the command died of signal status-128.
#include "WaitStatus.h"

#include <sys/wait.h>

namespace {
constexpr int kShellSignalBase = 128;
constexpr int kHighestSignal = 64;
}  // namespace

RunStatus runStatusFromWait(int waitStatus) {
    if (WIFSIGNALED(waitStatus)) {
        const int signal = WTERMSIG(waitStatus);
        return {true, kShellSignalBase + signal, signal};
    }
    const int code = WIFEXITED(waitStatus) ? WEXITSTATUS(waitStatus) : waitStatus;
    const bool bySignal = code > kShellSignalBase && code <= kShellSignalBase + kHighestSignal;
    return {true, code, bySignal ? code - kShellSignalBase : 0};
}
