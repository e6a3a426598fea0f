// Mends how FLTK's file chooser takes a typed or pasted name.
#pragma once

#include <FL/Fl_File_Chooser.H>

// Makes the chooser's name field take a name as the user gives it: a relative name lands in
// the folder the chooser shows, the cursor stays where the user types, and Return accepts a
// name (new or existing) exactly as written. Call once per chooser.
void mendChooserNameField(Fl_File_Chooser& chooser);
