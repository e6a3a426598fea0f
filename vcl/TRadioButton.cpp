// The one choice of a radio group, kept by the layer: a backend reports a button that the user
// chose and shows the choice; it never changes one by itself.
#include "TRadioButton.h"

#include <algorithm>

TRadioButton::TRadioButton(TComponent* owner, const ControlRow& row, TControl* parent,
                           NativeControl* native)
    : TButtonControl(owner, row, parent, native) {
    backend::setClickHandler(native, [this] { SetChecked(true); });
}

void TRadioButton::SetChecked(bool checked) {
    if (!checked || Checked()) {
        backend::setChecked(Native(), checked);
        return;
    }
    for (TRadioButton* member : Group()) {
        backend::setChecked(member->Native(), member == this);
    }
    Click();
}

std::vector<TRadioButton*> TRadioButton::Group() const {
    if (!Parent()) {
        return {const_cast<TRadioButton*>(this)};
    }
    std::vector<TRadioButton*> group;
    for (TControl* sibling : Parent()->Children()) {
        if (auto* radio = dynamic_cast<TRadioButton*>(sibling)) {
            group.push_back(radio);
        }
    }
    std::stable_sort(group.begin(), group.end(), [](const TRadioButton* a, const TRadioButton* b) {
        return a->TabOrder() < b->TabOrder();
    });
    return group;
}

TRadioButton* TRadioButton::GroupEntry() const {
    const std::vector<TRadioButton*> group = Group();
    const auto chosen = std::find_if(group.begin(), group.end(), [](const TRadioButton* radio) {
        return radio->Checked() && radio->CanFocus();
    });
    if (chosen != group.end()) {
        return *chosen;
    }
    const auto first = std::find_if(group.begin(), group.end(),
                                    [](const TRadioButton* radio) { return radio->CanFocus(); });
    return first == group.end() ? nullptr : *first;
}
