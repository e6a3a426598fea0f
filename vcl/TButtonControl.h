// A control that the user clicks to act: a push button, a radio button. A click runs its
// OnClick handler, whose exceptions the application reports.
#pragma once

#include "TControl.h"

class TButtonControl : public TControl {
  public:
    using TControl::TControl;

    TNotifyEvent OnClick;
    // Runs the OnClick handler, as a click of the user does.
    void Click();
};
