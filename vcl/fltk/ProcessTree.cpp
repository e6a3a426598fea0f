// Reads every process's parent from /proc/PID/stat and walks down from one of them; opens a
// process's descriptor.
#include "ProcessTree.h"

#include <dirent.h>
#include <fcntl.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <cstdlib>
#include <map>
#include <string>
#include <string_view>

namespace {

// The name in /proc/PID/stat is in parentheses and may hold anything, ")" and blanks too:
// the state and the parent follow the last ')'.
bool readEntry(pid_t pid, ProcessEntry& entry) {
    const std::string path = "/proc/" + std::to_string(pid) + "/stat";
    char text[512];
    const int fd = open(path.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) {
        return false;  // it has gone meanwhile
    }
    const ssize_t got = read(fd, text, sizeof text - 1);
    close(fd);
    const std::string_view stat(text, got > 0 ? static_cast<std::size_t>(got) : 0);
    const std::size_t nameEnd = stat.rfind(')');
    if (nameEnd == std::string_view::npos || nameEnd + 4 >= stat.size()) {
        return false;
    }
    text[got] = '\0';
    entry = {pid, static_cast<pid_t>(std::atoi(text + nameEnd + 4)), stat[nameEnd + 2] == 'Z'};
    return true;
}

std::multimap<pid_t, ProcessEntry> childrenByParent() {
    std::multimap<pid_t, ProcessEntry> children;
    DIR* proc = opendir("/proc");
    if (!proc) {
        return children;
    }
    while (const dirent* item = readdir(proc)) {
        const pid_t pid = static_cast<pid_t>(std::atoi(item->d_name));
        ProcessEntry entry{};
        if (pid > 0 && readEntry(pid, entry)) {
            children.emplace(entry.parent, entry);
        }
    }
    closedir(proc);
    return children;
}

}  // namespace

std::vector<ProcessEntry> processesBelow(pid_t root, const std::set<pid_t>& skipped) {
    const auto children = childrenByParent();
    std::vector<ProcessEntry> below;
    std::vector<pid_t> parents{root};
    for (std::size_t next = 0; next < parents.size(); ++next) {
        const auto [first, last] = children.equal_range(parents[next]);
        for (auto child = first; child != last; ++child) {
            if (!skipped.contains(child->second.pid)) {
                below.push_back(child->second);
                parents.push_back(child->second.pid);
            }
        }
    }
    return below;
}

int openProcessDescriptor([[maybe_unused]] pid_t pid) {
#ifdef SYS_pidfd_open
    return static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
#else
    return -1;
#endif
}
