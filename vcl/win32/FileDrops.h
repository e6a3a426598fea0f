// Files dropped from the shell on an edit field: the field accepts them and passes their names on.
#pragma once

#include <string>
#include <vector>

#include "Native.h"
// After <windows.h>, which it needs; the lean Windows headers leave it out.
#include <shellapi.h>

// Lets the shell drop files on the edit; each drop calls its onFilesDropped with the names.
void acceptFileDrops(NativeControl* edit);
// The names of a drop, in the 8-bit code page; a name holding a line break is left out.
std::vector<std::string> droppedNames(HDROP drop);
