// Mends how FLTK's file chooser takes a name: typed, pasted, or clicked in its list.
#pragma once

#include <FL/Fl_File_Chooser.H>

// Makes the chooser take a name as the user gives it: a relative name lands in the folder the
// chooser shows, the cursor stays where the user types, Return accepts a name (new or existing)
// exactly as written, and a name of any length is held whole, never cut to the chooser's own
// buffers (a folder too long to open is refused with a message). Call once per chooser.
void mendChooserNames(Fl_File_Chooser& chooser);
