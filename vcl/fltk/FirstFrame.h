// Work that can wait until the first window is on screen, so that the window appears sooner.
#pragma once

// Runs the work once, in the order the pieces were given, right after the first window's first
// frame has been drawn and sent to the server, before the program handles any further event.
void afterFirstFrame(void (*work)());
