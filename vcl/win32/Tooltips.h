// Hints: the form's one tooltip control, told about each control that shows one.
#pragma once

#include <string>

#include "Native.h"

void addHint(NativeControl* form, HWND control, const std::string& hint);
