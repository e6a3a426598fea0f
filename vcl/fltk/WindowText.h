// Text that a window carries in a property of its own, for automation and assistive tools to
// read: what a box says, where the tabs and the file dialog's controls stand.
#pragma once

#include <FL/Fl_Window.H>

#include <string>

// Sets the window's property NAME to TEXT (UTF-8); the window must be shown.
void publishWindowText(Fl_Window& window, const char* name, const std::string& text);
