// How the desktop knows the program's windows: icon name, window class and icon.
#pragma once

#include <FL/Fl_Window.H>

#include <string>

// The application title becomes the icon name and the class ("corvinta", "Corvinta").
void identifyWindow(Fl_Window* window, const std::string& applicationTitle);
// The title that the layer last set (backend::setApplicationTitle).
const std::string& applicationTitle();
