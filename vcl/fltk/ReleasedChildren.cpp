// Watches each released child through a descriptor that becomes readable when it ends (Linux
// 5.3 on), else looks for its end now and then.
#include "ReleasedChildren.h"

#include <FL/Fl.H>
#include <errno.h>
#include <sys/wait.h>
#include <unistd.h>

#include <map>

#include "ProcessTree.h"

namespace {

constexpr double kLookSeconds = 2.0;

std::set<pid_t> released;
std::map<pid_t, int> descriptors;  // the released children watched through a pidfd

// Collects the child if it has ended; true when it has (or was collected elsewhere).
bool collect(pid_t pid) {
    int status;
    pid_t got;
    while ((got = waitpid(pid, &status, WNOHANG)) < 0 && errno == EINTR) {
    }
    if (got == 0) {
        return false;
    }
    released.erase(pid);
    return true;
}

void onEnded(int fd, void* data) {
    const pid_t pid = static_cast<pid_t>(reinterpret_cast<intptr_t>(data));
    if (collect(pid)) {
        Fl::remove_fd(fd);
        close(fd);
        descriptors.erase(pid);
    }
}

// Without a descriptor: every few seconds, for as long as one is left.
void lookForEnds(void*) {
    for (auto it = released.begin(); it != released.end();) {
        const pid_t pid = *it++;
        if (!descriptors.contains(pid)) {
            collect(pid);
        }
    }
    if (released.size() > descriptors.size()) {
        Fl::repeat_timeout(kLookSeconds, lookForEnds);
    }
}

}  // namespace

void releaseChild(pid_t pid) {
    if (!released.insert(pid).second) {
        return;
    }
    const int fd = openProcessDescriptor(pid);
    if (fd >= 0) {
        descriptors[pid] = fd;
        Fl::add_fd(fd, FL_READ, onEnded, reinterpret_cast<void*>(static_cast<intptr_t>(pid)));
    } else if (!Fl::has_timeout(lookForEnds)) {
        Fl::add_timeout(kLookSeconds, lookForEnds);
    }
}

const std::set<pid_t>& releasedChildren() {
    return released;
}
