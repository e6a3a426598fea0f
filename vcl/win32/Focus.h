// Where the keyboard focus goes: along the form's own Tab order, and back to where it was when
// the form is entered again.
#pragma once

#include "Native.h"

// Gives the focus to the first stop that can take it.
void focusFirstStop(NativeControl* form);
// Moves the focus to the next (or previous) stop, skipping those on hidden pages.
void moveFocus(NativeControl* form, bool backwards);
void rememberFocus(NativeControl* form);
void restoreFocus(NativeControl* form);
