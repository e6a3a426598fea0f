// Connects the toolkit to the display with the keyboard input method (dead keys, compose
// sequences, input servers) held back until the first frame is on screen: reading the locale's
// compose table takes longer than building and drawing the whole window.
#pragma once

#include <X11/Xlib.h>

// Hands the connection to FLTK in the user's locale, without an input method for now, and
// opens the one that XMODIFIERS names (else the locale's compose table) once a window is drawn.
void connectToolkit(Display* display);
