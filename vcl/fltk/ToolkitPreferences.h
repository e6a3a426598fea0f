// Keeps FLTK from saving preference files: the program keeps nothing between runs.
#pragma once

// Reads the toolkit's options (tooltips, focus, text drag and drop) once, as FLTK would on first
// use, but with no preference file written. Call once the display is open, before any widget
// is shown.
void readToolkitOptionsWithoutSaving();

// Makes the file chooser keep its settings (preview, favourites) in memory only. Call before
// the program's first Fl_File_Chooser is made.
void keepChooserSettingsInMemory();
