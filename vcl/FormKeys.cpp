// A form's own keys, written once above the backends: each backend reports the keys and supplies
// the focus and the click.
#include "FormKeys.h"

#include <algorithm>

#include "TRadioButton.h"
#include "TabStops.h"

namespace {
bool canTakeFocus(const TControl* control) {
    return control->CanFocus();
}

bool inOneGroup(const TControl* a, const TControl* b) {
    return a && b && a->Kind() == ControlKind::RadioButton &&
           b->Kind() == ControlKind::RadioButton && a->Parent() == b->Parent();
}

// A radio button is where the Tab key stops only as its group's entry, and never when the
// focus is in its group already: Tab leaves a group.
bool takesTheTabFrom(const TControl* stop, const TControl* focused) {
    const auto* radio = dynamic_cast<const TRadioButton*>(stop);
    if (!radio) {
        return stop->CanFocus();
    }
    return !inOneGroup(radio, focused) && radio->GroupEntry() == radio;
}

TControl* focusedStop(const std::vector<TControl*>& stops) {
    const auto found = std::find_if(stops.begin(), stops.end(),
                                    [](const TControl* stop) { return stop->Focused(); });
    return found == stops.end() ? nullptr : *found;
}

void moveFocus(const std::vector<TControl*>& stops, bool backwards) {
    TControl* focused = focusedStop(stops);
    const auto next = nextTabStop(stops, focused, backwards, [&](const TControl* stop) {
        return takesTheTabFrom(stop, focused);
    });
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

// The next (or previous) button of the focused radio button's group that can take the focus,
// round the end, takes the focus and is chosen; false when no radio button has the focus.
bool moveChoice(const std::vector<TControl*>& stops, bool backwards) {
    auto* radio = dynamic_cast<TRadioButton*>(focusedStop(stops));
    if (!radio) {
        return false;
    }
    const std::vector<TRadioButton*> group = radio->Group();
    const auto next = nextTabStop(group, radio, backwards, canTakeFocus);
    if (next && group[*next] != radio) {
        backend::focusByKey(group[*next]->Native());
        backend::pressButton(group[*next]->Native());
    }
    return true;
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
        case FormKey::Up:
        case FormKey::Left:
            return moveChoice(stops, true);
        case FormKey::Down:
        case FormKey::Right:
            return moveChoice(stops, false);
    }
    return false;
}

TControl* firstTabStop(const std::vector<TControl*>& stops) {
    const auto first = std::find_if(stops.begin(), stops.end(), [](const TControl* stop) {
        return takesTheTabFrom(stop, nullptr);
    });
    return first == stops.end() ? nullptr : *first;
}
