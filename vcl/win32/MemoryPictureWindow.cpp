// The Windows build shows the system's own box, which offers no "Memory..." button, so the
// picture is never asked for here yet.
#include "MemoryPictureWindow.h"

void showMemoryPictureWindow(const MemoryPicture&) {}
