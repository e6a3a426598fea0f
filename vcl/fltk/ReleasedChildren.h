// Background processes that a finished run left behind and that the program adopted as their
// subreaper: they run on, and each is collected as it ends, so that none stays a zombie.
#pragma once

#include <sys/types.h>

#include <set>

// Leaves the child running and collects it once it has ended, in the toolkit's loop.
void releaseChild(pid_t pid);
// The released children that have not been collected yet.
const std::set<pid_t>& releasedChildren();
