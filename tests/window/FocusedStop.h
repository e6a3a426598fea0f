// Which tab stop of a form has the focus, and a walk of the Tab key over a form's stops: the
// same questions for the program's own form and the small forms of the kinds tests.
#pragma once

#include <string>
#include <vector>

#include "TForm.h"

// The tab stop that has the focus, by name; "(none)" when none has it.
inline std::string focusedStopName(const TForm& form) {
    for (TControl* stop : form.TabStops()) {
        if (stop->Focused()) {
            return stop->Name();
        }
    }
    return "(none)";
}

// Gives `start` the focus, then presses Tab `count` times with `pressTab`, naming the stop that
// has the focus after each press.
template <class PressTab>
std::vector<std::string> tabWalk(const TForm& form, TControl* start, int count, PressTab pressTab) {
    start->SetFocus();
    std::vector<std::string> visited;
    for (int i = 0; i < count; ++i) {
        pressTab();
        visited.push_back(focusedStopName(form));
    }
    return visited;
}
