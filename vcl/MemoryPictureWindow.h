// The window that draws the memory picture after a crunch, one system's way each.
#pragma once

#include "MemoryPicture.h"

// Shows the picture beside the main window, not modal; a picture shown before is replaced.
void showMemoryPictureWindow(const MemoryPicture& picture);
