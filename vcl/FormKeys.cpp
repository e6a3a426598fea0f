// A form's own keys, written once above the backends: each backend reports the keys and supplies
// the focus and the click.
#include "FormKeys.h"

#include <algorithm>

#include "TControl.h"
#include "TabStops.h"

namespace {
bool canTakeFocus(const TControl* control) {
    return control->CanFocus();
}

TControl* focusedStop(const std::vector<TControl*>& stops) {
    const auto found = std::find_if(stops.begin(), stops.end(),
                                    [](const TControl* stop) { return stop->Focused(); });
    return found == stops.end() ? nullptr : *found;
}

void moveFocus(const std::vector<TControl*>& stops, bool backwards) {
    const auto next = nextTabStop(stops, focusedStop(stops), backwards, canTakeFocus);
    if (next) {
        backend::focusByKey(stops[*next]->Native());
    }
}

void pressFocusedButton(const std::vector<TControl*>& stops) {
    const TControl* focused = focusedStop(stops);
    if (focused && focused->Kind() == ControlKind::Button) {
        backend::pressButton(focused->Native());
    }
}
}  // namespace

bool takeFormKey(FormKey key, const std::vector<TControl*>& stops) {
    switch (key) {
        case FormKey::Tab:
        case FormKey::ShiftTab:
            moveFocus(stops, key == FormKey::ShiftTab);
            return true;
        case FormKey::Return:
            pressFocusedButton(stops);
            return true;
        case FormKey::Escape:
            return true;
    }
    return false;
}

TControl* firstTabStop(const std::vector<TControl*>& stops) {
    const auto first = std::find_if(stops.begin(), stops.end(), canTakeFocus);
    return first == stops.end() ? nullptr : *first;
}
