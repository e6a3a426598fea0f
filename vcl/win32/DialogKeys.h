// Return and Escape in a form, where no button is a default or cancel button.
#pragma once

#include "WindowsApi.h"

// True when the message is Return or Escape pressed in one of the backend's forms and has
// been acted on: Return presses the focused button, as the class library's buttons do;
// otherwise neither key does anything.
bool handleDialogKey(const MSG& message);
