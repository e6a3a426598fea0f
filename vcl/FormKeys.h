// The keys that a form of the class library acts on itself, whichever control has the focus.
// No button is a default or a cancel button, so Return presses only a focused push button and
// Escape presses nothing. Tab and Shift+Tab walk the form's stops in their tab order, a radio
// group being one stop: the Tab key enters it at its chosen button and leaves it for the next
// stop. The arrow keys move the choice, and the focus, within a radio group, as on Windows.
#pragma once

#include <vector>

#include "Backend.h"

class TControl;

// Acts on `key` in a form whose tab stops are `stops`, in order; true when the form took it.
bool takeFormKey(FormKey key, const std::vector<TControl*>& stops);
// The first stop that the Tab key would give the focus to, or nullptr.
TControl* firstTabStop(const std::vector<TControl*>& stops);
