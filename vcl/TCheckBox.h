// A check box with its caption cut off at the box's right edge.
#pragma once

#include "TControl.h"

class TCheckBox : public TControl {
  public:
    using TControl::TControl;

    bool Checked() const { return backend::checked(Native()); }
    void SetChecked(bool checked) { backend::setChecked(Native(), checked); }
};
