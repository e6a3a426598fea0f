// The program's windows while a tool runs, one file per system: they repaint as usual, but show
// the busy pointer and drop the clicks and keys aimed at them, so that nothing starts meanwhile
// and nothing queued runs afterwards.
#pragma once

void showBusy(bool busy);
