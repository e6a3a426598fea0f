// Lets a window that is going away drop its keyboard.
#pragma once

#include <FL/Fl_Window.H>

void forgetKeyboard(const Fl_Window* window);
