// The program's windows while a tool runs, the same on every system: they repaint as usual, but
// show the busy pointer and drop the clicks and keys aimed at them, so that nothing starts
// meanwhile and nothing queued runs afterwards. A close request still reaches its form, and a box
// that the run itself shows still takes its answer. Each backend supplies the two primitives.
#pragma once

void showBusy(bool busy);
