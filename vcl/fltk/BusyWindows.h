// The program's windows while a tool runs: drawn as usual, busy pointer, no input taken.
#pragma once

// While alive, every window shows the busy pointer and clicks and keys aimed at the program are
// dropped, so nothing starts meanwhile and nothing queued runs afterwards. A request to close a
// window is kept for honourDeferredClose().
class BusyWindows {
  public:
    BusyWindows();
    ~BusyWindows();
    BusyWindows(const BusyWindows&) = delete;
    BusyWindows& operator=(const BusyWindows&) = delete;
};

// Carries out a close request made during a run, once that run's report has been dismissed.
void honourDeferredClose();
