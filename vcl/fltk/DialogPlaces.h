// Where the file dialog's controls stand in its window, written into a property of the window
// (_CORVINTA_DIALOG_PLACES) so that automation and assistive tools can aim at them.
#pragma once

#include <FL/Fl_File_Chooser.H>

#include <string>

// One line a control: "PLACE LEFT TOP WIDTH HEIGHT", in pixels of the window. The places are
// name (the name field), list (the inside of the file list), row (the list's first row where it
// stands now; the next rows follow it at its height), ok, cancel and preview (the switch).
std::string dialogPlaces(Fl_File_Chooser& dialog);

// Writes the lines into the property of the dialog's window, when shown, unless they are those
// already `published`; `published` then holds them. Called after each event the dialog takes,
// it keeps the property true when the dialog is resized or its list scrolls.
void publishDialogPlaces(Fl_File_Chooser& dialog, std::string& published);
