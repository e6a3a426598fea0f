// The processes below one, read from /proc: a tool's helpers wherever they have gone, also
// those that left its process group or session; and a way to hear when one ends.
#pragma once

#include <sys/types.h>

#include <set>
#include <vector>

struct ProcessEntry {
    pid_t pid;
    pid_t parent;
    bool zombie;  // ended, waiting for its parent to collect it
};

// Every process below `root` as /proc shows them now, each after its parent, leaving out the
// processes in `skipped` and everything below them. Empty when /proc cannot be read.
std::vector<ProcessEntry> processesBelow(pid_t root, const std::set<pid_t>& skipped = {});

// A descriptor that becomes readable when the process ends (Linux 5.3 on); -1 without one.
int openProcessDescriptor(pid_t pid);
