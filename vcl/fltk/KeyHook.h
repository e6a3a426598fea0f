// Lets a window that is going away drop its keyboard, and a control hand a form key on.
#pragma once

#include <FL/Fl_Window.H>

#include "Backend.h"

void forgetKeyboard(const Fl_Window* window);
// Acts on KEY as the window's form does when it is pressed there (a list closed by Tab).
void passFormKey(const Fl_Window* window, FormKey key);
