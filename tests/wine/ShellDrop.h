// Files dropped on an edit field as the shell drops them, kept apart from the layer's headers,
// whose names clash with the Windows headers' macros.
#pragma once

#include <string>
#include <vector>

struct NativeControl;

// True when the shell may drop files on the control.
bool acceptsFiles(NativeControl* control);
// Sends WM_DROPFILES with the names (8-bit code page) to the control, as the shell does.
void dropFiles(NativeControl* control, const std::vector<std::string>& names);
