// Where the keyboard focus goes: to the form's first stop, and back to where it was when the
// form is entered again.
#pragma once

#include "Native.h"

// Gives the focus to the first stop that can take it.
void focusFirstStop(NativeControl* form);
void rememberFocus(NativeControl* form);
void restoreFocus(NativeControl* form);
