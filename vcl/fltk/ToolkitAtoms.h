// The atoms FLTK asks for while it connects, asked for in one request beforehand.
#pragma once

#include <X11/Xlib.h>

// Interns them all in one round trip; Xlib keeps the answers, so FLTK's own requests for them,
// one at a time, are answered without waiting on the server.
void internToolkitAtoms(Display* display);
