// Return and Escape in a form, where no button is a default or cancel button.
#pragma once

// True when the key just pressed was Return or Escape and has been acted on: Return presses
// the focused button, as the class library's buttons do; otherwise neither key does anything.
bool handleDialogKey();
