// Starts a program under test and ends it again, reading its peak memory from the kernel.
#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

class ChildProcess {
  public:
    // Starts the program with the benchmark's own environment; throws when it cannot.
    explicit ChildProcess(const std::vector<std::string>& command);
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    // Ends the program and returns the most memory it ever had resident, in kilobytes.
    long stopAndReadPeakKilobytes();

  private:
    pid_t pid_ = -1;
};
