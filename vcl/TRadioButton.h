// A radio button. The radio buttons of one parent (a group box) are a group, of which one at a
// time is chosen: by a click, by Space, or by the arrow keys, which move the choice and the focus
// within the group, as on Windows. Choosing one runs its OnClick handler.
#pragma once

#include <vector>

#include "TButtonControl.h"

class TRadioButton : public TButtonControl {
  public:
    TRadioButton(TComponent* owner, const ControlRow& row, TControl* parent, NativeControl* native);

    bool Checked() const { return backend::checked(Native()); }
    // Choosing a button that was not chosen clears the others of its group and runs its OnClick
    // handler; clearing it leaves its group without a choice.
    void SetChecked(bool checked);

    // The radio buttons of its group, itself among them, in their tab order.
    std::vector<TRadioButton*> Group() const;
    // Where the Tab key enters the group: the chosen button if it can take the focus, else the
    // first that can; nullptr when none can.
    TRadioButton* GroupEntry() const;
};
