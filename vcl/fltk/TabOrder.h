// Lets a window that is going away drop its Tab order.
#pragma once

#include <FL/Fl_Window.H>

void forgetTabOrder(const Fl_Window* window);
