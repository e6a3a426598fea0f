// Where each tab of a row of tabs stands in its window, written into a property of the window
// (_CORVINTA_TABS) so that automation and assistive tools can aim at a tab by its caption.
#pragma once

#include <FL/Fl_Tabs.H>

#include <string>

// One line a tab, left to right: "LEFT TOP WIDTH HEIGHT CAPTION", in pixels of the window.
std::string tabPlaces(Fl_Tabs& tabs);

// Writes the lines into the property of the tabs' window, which must be shown.
void publishTabPlaces(Fl_Tabs& tabs, const std::string& places);
